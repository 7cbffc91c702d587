/*
 * Hands value 1 to a T304 energy tower as its spPercent; when AttachTo yields no tower, nothing is
 * written.
 */
#include "towers/talents/TowerTalent2015.h"

#include "towers/kinds/TowerAreaEnergyCreator.h"

void TowerTalent2015::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerAreaEnergyCreator* tower = AttachTo<TowerAreaEnergyCreator>(t, "T304", labels, rarities, level))
        tower->spPercent = GetValue1(level - 1);
}
