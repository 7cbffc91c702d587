/*
 * Attaches to a tower and counts a neighbour only when both have the same towerID.
 */
#include "towers/talents/TowerTalent1008.h"

#include "towers/core/Tower.h"

void TowerTalent1008::Init(Tower* t, std::vector<std::string>&, std::vector<TowerTalentRarity>&, int level) {
    Attach(t, level, true);
}

bool TowerTalent1008::Counts(const Tower& t, const Tower& neighbour) const {
    return neighbour.towerID == t.towerID;
}
