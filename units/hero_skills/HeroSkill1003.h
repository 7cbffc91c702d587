#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// The Girl's barrier bonus (set-up): value1 is added to the battle's barrier energy bonus, so a broken
// barrier gives (1 + the caller's bonus + the battle's bonus) x its energy. Its description shows value1
// as a percentage.
class HeroSkill1003 : public HeroSkillBehaviour {
  public:
    HeroSkill1003() = default;
    HeroSkill1003(const HeroSkill1003& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
};
