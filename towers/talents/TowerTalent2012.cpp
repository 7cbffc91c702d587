/*
 * Adds reach to a T104 throwing tower from value 1; level 1 reads index 0, hence level - 1.
 */
#include "towers/talents/TowerTalent2012.h"

#include "towers/kinds/TowerThrow.h"

void TowerTalent2012::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (TowerThrow* tower = AttachTo<TowerThrow>(t, "T104", labels, rarities, level))
        tower->thorwDistanceAdd = GetValue1(level - 1);
}
