#include "units/hero_skills/HeroSkill4002.h"

#include "battle/stage/StageManager.h"
#include "towers/core/TowerManager.h"

void HeroSkill4002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Applied for round 1 now and at every round change.
    if (StageManager* stage = StageManager::Instance())
        stage->OnRoundChange += Delegate<void(int)>(this, &HeroSkill4002::ApplyRound);
    ApplyRound(1);
}

void HeroSkill4002::ApplyRound(int round) {
    // Odd rounds discount building, even rounds upgrading; an open ring's prices follow.
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return;
    const bool odd = round % 2 != 0;
    roster->hs4002BuildOff = odd ? Value1() : 0;
    roster->hs4002GrowUpOff = odd ? 0 : Value2();
    roster->UpdateOpeningWindowInfo();
}

std::string HeroSkill4002::GetMainDescr(int level) {
    return Describe(level, {.value1 = "p0", .value2 = "p0"});
}
