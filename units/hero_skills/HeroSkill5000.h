#pragma once

#include "units/hero_skills/HeroSkill1000.h"

class TowerHSAuto1;

// Hero5's auto-attack: the Girl's (HeroSkill1000) on the form TowerHSAuto1, which keeps its template's
// per-wave growth.
class HeroSkill5000 : public HeroSkill1000 {
  public:
    HeroSkill5000() = default;
    HeroSkill5000(const HeroSkill5000& other) : HeroSkill1000(other) {}

  protected:
    bool IsExpectedForm(Tower* tower) const override;
    bool SetsRoundUp() const override { return false; }
};
