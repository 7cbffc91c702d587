#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// Hero3's quick-round heal (set-up): turns on the quick-next-round button; each use of it heals 1 base HP
// and gives value1 energy (cut to a whole number) at the hero.
class HeroSkill3002 : public HeroSkillBehaviour {
  public:
    HeroSkill3002() = default;
    HeroSkill3002(const HeroSkill3002& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void ResetValue() override;

    void OnQuickNextRoundUse();
};
