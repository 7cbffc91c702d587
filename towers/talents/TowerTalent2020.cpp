/*
 * Hands value 1 to a T504 fission tower as its spAddDamage; without a matching tower nothing is
 * written.
 */
#include "towers/talents/TowerTalent2020.h"

#include "towers/kinds/TowerFission.h"

void TowerTalent2020::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerFission* tower = AttachTo<TowerFission>(t, "T504", labels, rarities, level))
        tower->spAddDamage = GetValue1(level - 1);
}
