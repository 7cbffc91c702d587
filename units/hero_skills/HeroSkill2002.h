#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// Hero2's summoned tower (set-up): the tower "HS2002" joins this battle's buildable towers. The tower
// reads this skill's value1 at its own level - 1 as its lifetime.
class HeroSkill2002 : public HeroSkillBehaviour {
  public:
    static constexpr const char* kTowerId = "HS2002";

    HeroSkill2002() = default;
    HeroSkill2002(const HeroSkill2002& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
};
