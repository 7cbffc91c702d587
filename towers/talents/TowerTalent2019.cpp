#include "towers/talents/TowerTalent2019.h"

#include "towers/kinds/TowerRaycast.h"

// The chance comes from value 1; InitSuperPowerBullet then adds the side-ray launchers. Without a
// matching tower, neither step runs.
void TowerTalent2019::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    TowerRaycast* tower = AttachTo<TowerRaycast>(t, "T503", labels, rarities, level);
    if (!tower) return;
    tower->spPercent = GetValue1(level - 1);
    tower->InitSuperPowerBullet();
}
