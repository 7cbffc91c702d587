/*
 * Adds one tower id to the caller's own list during set-up.
 */
#include "units/hero_skills/HeroSkill4003.h"

void HeroSkill4003::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    useTowerList.emplace_back(kTowerId);
}
