#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// Hero4's alternating discount (set-up): in odd rounds building costs value1 less (a fraction) and
// upgrading full price; in even rounds upgrading costs value2 less and building full price. Applied for
// round 1 at set-up and at every round change; an open ring's prices are refreshed.
class HeroSkill4002 : public HeroSkillBehaviour {
  public:
    HeroSkill4002() = default;
    HeroSkill4002(const HeroSkill4002& other) : HeroSkillBehaviour(other) {}

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    void ApplyRound(int round);
};
