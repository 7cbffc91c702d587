/*
 * Appends the skill's tower id to the caller's list at set-up.
 */
#include "units/hero_skills/HeroSkill2002.h"

void HeroSkill2002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    useTowerList.emplace_back(kTowerId);
}
