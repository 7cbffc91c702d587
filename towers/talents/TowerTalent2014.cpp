#include "towers/talents/TowerTalent2014.h"

void TowerTalent2014::Init(Tower* t, std::vector<std::string>& labels, std::vector<TowerTalentRarity>& rarities,
                           int level) {
    if (!t || t->towerID != "T303") return;
    TowerTalent::Init(t, labels, rarities, level);
}
