/*
 * Adds the level's value 1 to the tower's `barrierEnergyBuff` once at attach; a null tower is
 * skipped.
 */
#include "towers/talents/TowerTalent1021.h"

#include "towers/core/Tower.h"

void TowerTalent1021::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    if (t) t->barrierEnergyBuff += GetValue1(level - 1);
}
