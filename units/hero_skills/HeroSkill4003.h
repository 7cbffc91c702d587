#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// Hero4's summoned tower (set-up): the tower "HS4003" joins this battle's buildable towers. The tower
// reads this skill's value1 and value2 at its own level - 1.
class HeroSkill4003 : public HeroSkillBehaviour {
  public:
    static constexpr const char* kTowerId = "HS4003";

    HeroSkill4003() = default;
    HeroSkill4003(const HeroSkill4003& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
};
