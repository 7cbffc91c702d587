#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// The Girl's opening shield (set-up): the base starts the battle with a shield of value1, cut to a whole
// number, which takes base-HP losses before the HP does; nothing renews it.
class HeroSkill1002 : public HeroSkillBehaviour {
  public:
    HeroSkill1002() = default;
    HeroSkill1002(const HeroSkill1002& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
};
