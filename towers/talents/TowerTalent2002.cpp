/*
 * Widens the splash once at attach by adding to the tower's `radiusAdd`; a null from AttachTo
 * changes nothing.
 */
#include "towers/talents/TowerTalent2002.h"

#include "towers/kinds/TowerSplash.h"

void TowerTalent2002::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerSplash* tower = AttachTo<TowerSplash>(t, "T101", labels, rarities, level))
        tower->radiusAdd += GetValue1(level - 1);
}
