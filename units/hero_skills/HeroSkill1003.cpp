/*
 * Turns the skill's value into a stage-wide bonus at set-up.
 */
#include "units/hero_skills/HeroSkill1003.h"

#include "battle/stage/StageManager.h"

void HeroSkill1003::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Added rather than assigned, so a bonus already there is kept.
    if (StageManager* stage = StageManager::Instance()) stage->barrierEnegryBuff += Value1();
}

std::string HeroSkill1003::GetMainDescr(int level) {
    return Describe(level, {.value1 = "p0", .breakLines = false});
}
