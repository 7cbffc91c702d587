#include "units/hero_skills/HeroSkill4002.h"

#include "battle/stage/StageManager.h"
#include "towers/core/TowerManager.h"

void HeroSkill4002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // 1.
    if (StageManager* stage = StageManager::Instance())
        stage->OnRoundChange += Delegate<void(int)>(this, &HeroSkill4002::ApplyRound);
    ApplyRound(1);
}

void HeroSkill4002::ApplyRound(int round) {
    // 2. - 3.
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
