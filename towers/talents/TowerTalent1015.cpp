/*
 * Adds the level's value 1 to the tower's field once at attach; a null tower is skipped.
 */
#include "towers/talents/TowerTalent1015.h"

#include "towers/core/Tower.h"

void TowerTalent1015::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    if (t) t->enemyEnergyBuff += GetValue1(level - 1);
}
