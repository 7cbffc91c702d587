/*
 * Init gives each tower one buff entry and a hook; on each kill the hook lengthens that entry and
 * hands it to the tower again.
 */
#include "towers/talents/TowerTalent1016.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/IUnit.h"
#include "towers/core/Tower.h"

void TowerTalent1016::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    std::shared_ptr<TowerTalent1016> self = Self<TowerTalent1016>();
    if (!t || !self) return;
    // A tower already in the map keeps its entry, with the duration built up so far.
    if (!buffDict.contains(Key(t))) buffDict[Key(t)] = NewBuff(TowerBuffType::AtkSpeed, GetValue1(level - 1));
    t->OnHitAfter.Add(*t, [self](Tower* tower, IUnit* unit) { self->WhenHitAfter(tower, unit); });
}

float TowerTalent1016::WhenHitAfter(Tower* t, IUnit* target) {
    // A hook without a unit (an area blast's) or with a unit still standing is no kill.
    if (!t || !target || !target->IsDead()) return 0;
    auto it = buffDict.find(Key(t));
    if (it == buffDict.end()) return 0;
    // With value 2 at 3, two kills add 6 in all; the longer duration must be set before the tower
    // takes the buff.
    it->second->buffDuration += GetValue2(LvIndex());
    t->TakeBuff(it->second, true);
    return 0;
}

void TowerTalent1016::ResetValue() {
    TowerTalent::ResetValue();
    buffDict.clear();
}
