/*
 * Keeps one attack buff per tower in step with the enemies in its range. Init makes the buff,
 * evaluates it once and subscribes the same evaluation to enter and leave events; the derived kind
 * decides in Holds.
 */
#include "towers/talents/TowerTalentInRange.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalentInRange::Init(Tower* t, std::vector<std::string>& talentFocusList,
                              std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    std::shared_ptr<TowerTalentInRange> self = Self<TowerTalentInRange>();
    if (!t || !self) return;
    if (!buffDict.contains(Key(t))) buffDict[Key(t)] = NewBuff(TowerBuffType::Atk, StartStrength());
    // Enemies already in range raise no enter event, so the first evaluation is made here.
    SearchAroundAndBuff(t, nullptr);
    t->OnUnitEnter.Add(*t, [self](Tower* tower, IUnit* unit) { self->SearchAroundAndBuff(tower, unit); });
    t->OnUnitLeave.Add(*t, [self](Tower* tower, IUnit* unit) { self->SearchAroundAndBuff(tower, unit); });
}

float TowerTalentInRange::SearchAroundAndBuff(Tower* t, IUnit*) {
    auto it = buffDict.find(Key(t));
    if (!t || it == buffDict.end()) return 0;
    // Holds also sets the strength, so it has to run before TakeBuff recomputes the tower with it.
    if (Holds(*it->second, static_cast<int>(t->eIdList.size())))
        t->TakeBuff(it->second, true);
    else
        t->RemoveBuff(it->second.get());
    return 0;
}

void TowerTalentInRange::ResetValue() {
    TowerTalent::ResetValue();
    buffDict.clear();
}
