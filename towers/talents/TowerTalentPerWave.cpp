/*
 * Keeps one attack buff object for the carrying towers: the first attach creates it for the
 * current round, and later attaches hand out the same one. A round change rewrites its strength in
 * place and then has the live towers recompute, so the new strength must be set before that loop.
 */
#include "towers/talents/TowerTalentPerWave.h"

#include "battle/stage/StageManager.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalentPerWave::Init(Tower* t, std::vector<std::string>& talentFocusList,
                              std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    std::shared_ptr<TowerTalentPerWave> self = Self<TowerTalentPerWave>();
    if (!t || !self) return;
    StageManager* stage = StageManager::Instance();
    const int round = stage ? stage->round : 1;
    if (!buff) buff = NewBuff(TowerBuffType::Atk, Strength(round));
    // The tower recomputes after its talents.
    t->TakeBuff(buff, false);
    useTowerList.emplace_back(t);
    // Without a stage the flag stays false, so a later attach tries to subscribe again.
    if (!inited && stage) {
        stage->OnRoundChange.Add(*stage, [self](int roundNow) { self->RoundChange(roundNow); });
        inited = true;
    }
}

void TowerTalentPerWave::RoundChange(int roundNow) {
    // The buff is null from ResetValue until the next attach.
    if (!buff) return;
    buff->buffStrength = Strength(roundNow);
    std::erase_if(useTowerList, [](const lf::Ref<Tower>& tower) { return !tower; });
    for (const lf::Ref<Tower>& tower : useTowerList)
        if (Tower* live = tower.Get()) live->CalculateAllValue();
}

void TowerTalentPerWave::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
    useTowerList.clear();
    inited = false;
}
