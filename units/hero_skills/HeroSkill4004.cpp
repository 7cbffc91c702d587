/*
 * Switches one shared attack buff on and off across the board as the energy crosses a threshold.
 * Init builds the buff and subscribes, OnEnegryChange gives or removes it, and currTowerList
 * remembers which towers took it. Nothing is applied until the first energy change arrives.
 */
#include "units/hero_skills/HeroSkill4004.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

void HeroSkill4004::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The attack buff of value2 with its effect shown; every energy change is heard.
    buff = std::make_shared<TowerBuffInstance>();
    buff->buffType = TowerBuffType::Atk;
    buff->buffStrength = Value2();
    buff->noEffect = false;
    currTowerList.clear();
    if (StageManager* stage = StageManager::Instance())
        stage->OnEnegryChange += Delegate<void(float)>(this, &HeroSkill4004::OnEnegryChange);
}

// The threshold itself still counts as low: with a value1 of 100, an energy of 100 gives the buff
// and 101 removes it.
void HeroSkill4004::OnEnegryChange(float energy) {
    // Above the threshold: the buff leaves.
    if (energy > Value1()) {
        for (const lf::Ref<Tower>& tower : currTowerList)
            if (tower) tower->RemoveBuff(buff.get());
        // Once emptied, further changes above the threshold have no tower left to visit.
        currTowerList.clear();
        return;
    }
    // At or below it: every tower on the board, each recorded once.
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return;
    for (const lf::Ref<Tower>& tower : roster->seatToTowerDict.Values()) {
        if (!tower) continue;
        // Given at each low-energy change, not just on crossing, so a tower built in the meantime
        // gets it at the next change.
        tower->TakeBuff(buff, true);
        const bool known = std::any_of(currTowerList.begin(), currTowerList.end(),
                                       [&](const lf::Ref<Tower>& t) { return t.Get() == tower.Get(); });
        if (!known) currTowerList.push_back(tower);
    }
}

void HeroSkill4004::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    if (StageManager* stage = StageManager::Instance())
        stage->OnEnegryChange -= Delegate<void(float)>(this, &HeroSkill4004::OnEnegryChange);
}

std::string HeroSkill4004::GetMainDescr(int level) {
    return Describe(level, {.value2 = "p0"});
}
