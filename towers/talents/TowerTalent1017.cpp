/*
 * Puts one listener on the stage's wave event and pays energy from it. The event itself tells
 * whether the battle is already subscribed, so no flag is kept here.
 */
#include "towers/talents/TowerTalent1017.h"

#include "battle/stage/StageManager.h"

void TowerTalent1017::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    StageManager* stage = StageManager::Instance();
    std::shared_ptr<TowerTalent1017> self = Self<TowerTalent1017>();
    if (!stage || !self || !stage->OnRoundChange1017.Empty()) return;
    // The lambda holds a shared pointer, which keeps the talent alive as long as the listener.
    stage->OnRoundChange1017.Add(*stage, [self](int round) { self->WhenWaveEnd(round); });
}

void TowerTalent1017::WhenWaveEnd(int) {
    // Extra share 0, no floating text, no barrier, no chest: exactly value 1 more energy.
    if (StageManager* stage = StageManager::Instance())
        stage->TakeEnegry(GetValue1(LvIndex()), 0, false, {}, false, false);
}

void TowerTalent1017::ResetValue() {
    TowerTalent::ResetValue();
    // Without this the Empty test in Init would fail and the next battle would get no listener.
    if (StageManager* stage = StageManager::Instance()) stage->OnRoundChange1017.Clear();
}

std::string TowerTalent1017::GetMainDescr(int lv, int totalLevel, bool) {
    return TowerTalent::GetMainDescr(lv, totalLevel, false);
}
