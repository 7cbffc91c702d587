#pragma once

#include "units/hero_skills/HeroSkill1000.h"

class TowerHSAuto1;

// Hero4's auto-attack: the Girl's (HeroSkill1000) on the form TowerHSAuto1, which keeps its template's
// per-wave growth.
class HeroSkill4000 : public HeroSkill1000 {
  public:
    HeroSkill4000() = default;
    HeroSkill4000(const HeroSkill4000& other) : HeroSkill1000(other) {}

  protected:
    bool IsExpectedForm(Tower* tower) const override;
    bool SetsRoundUp() const override { return false; }
};
