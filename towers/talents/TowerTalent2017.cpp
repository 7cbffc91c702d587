/*
 * Hands value 1 to a T501 sector tower as its spPercent; without a matching tower nothing is
 * written.
 */
#include "towers/talents/TowerTalent2017.h"

#include "towers/kinds/TowerSector.h"

void TowerTalent2017::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerSector* tower = AttachTo<TowerSector>(t, "T501", labels, rarities, level))
        tower->spPercent = GetValue1(level - 1);
}
