#include "towers/talents/TowerTalent2017.h"

void TowerTalent2017::Init(Tower* t, std::vector<std::string>& labels, std::vector<TowerTalentRarity>& rarities,
                           int level) {
    if (!t || t->towerID != "T501") return;
    TowerTalent::Init(t, labels, rarities, level);
}
