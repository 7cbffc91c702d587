#pragma once

#include "units/hero_skills/HeroSkill1000.h"

class TowerHSAuto2;

// Hero2's auto-attack: the Girl's (HeroSkill1000) on the form TowerHSAuto2, which keeps its template's
// per-wave growth.
class HeroSkill2000 : public HeroSkill1000 {
  public:
    HeroSkill2000() = default;
    HeroSkill2000(const HeroSkill2000& other) : HeroSkill1000(other) {}

    // The built form as its own class (none before set-up or when the build failed).
    TowerHSAuto2* Form() const;

  protected:
    bool IsExpectedForm(Tower* tower) const override;
    bool SetsRoundUp() const override { return false; }
};
