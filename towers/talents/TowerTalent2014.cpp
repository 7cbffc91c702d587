#include "towers/talents/TowerTalent2014.h"

#include "towers/kinds/TowerBoomerang.h"

// The chance comes from value 1; InitSuperPowerBullet then adds the launcher for the second
// boomerang. Without a matching tower, neither step runs.
void TowerTalent2014::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    TowerBoomerang* tower = AttachTo<TowerBoomerang>(t, "T303", labels, rarities, level);
    if (!tower) return;
    tower->spPercent = GetValue1(level - 1);
    tower->InitSuperPowerBullet();
}
