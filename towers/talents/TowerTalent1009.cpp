/*
 * Attaches to a tower and counts a neighbour only when its towerID differs from the tower's own.
 */
#include "towers/talents/TowerTalent1009.h"

#include "towers/core/Tower.h"

void TowerTalent1009::Init(Tower* t, std::vector<std::string>&, std::vector<TowerTalentRarity>&, int level) {
    Attach(t, level, true);
}

bool TowerTalent1009::Counts(const Tower& t, const Tower& neighbour) const {
    return neighbour.towerID != t.towerID;
}
