/*
 * Init and the tower's event share one test of the current speed, which either gives the shared
 * buff or takes it back.
 */
#include "towers/talents/TowerTalent1018.h"

#include "battle/stage/TimeScaler.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalent1018::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    std::shared_ptr<TowerTalent1018> self = Self<TowerTalent1018>();
    if (!t || !self) return;
    if (!buff) buff = NewBuff(TowerBuffType::Atk, GetValue1(level - 1));
    // The event reports only later changes, so the speed already in force is tested here; the buff
    // must exist by now, or the call does nothing.
    WhenTimeScaleChange(t);
    t->OnTimeScaleChange.Add(*t, [self](Tower* tower) { self->WhenTimeScaleChange(tower); });
}

void TowerTalent1018::WhenTimeScaleChange(Tower* t) {
    if (!t || !buff) return;
    if (TimeScaler::Speed() >= 2)
        t->TakeBuff(buff, true);
    else
        t->RemoveBuff(buff.get());
}

void TowerTalent1018::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
}
