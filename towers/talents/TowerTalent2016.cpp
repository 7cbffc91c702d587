/*
 * Hands value 1 to a T404 splash tower as its spDistance; when AttachTo yields no tower, nothing
 * is written.
 */
#include "towers/talents/TowerTalent2016.h"

#include "towers/kinds/TowerSplashChance.h"

void TowerTalent2016::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerSplashChance* tower = AttachTo<TowerSplashChance>(t, "T404", labels, rarities, level))
        tower->spDistance = GetValue1(level - 1);
}
