#pragma once

#include <string>
#include <vector>

#include "foundation/records/TowerClass.h"

// Lookups over the tower catalogue that need no tower asset loaded.
class TowerDataCenter {
  public:
    // The ids of the tuning asset's unlockable towers (GlobalConfig.towerUnlockDictKey), in its order,
    // whose second character, read as a digit, is the class. Empty while the tuning asset is missing.
    static std::vector<std::string> GetUnlockTower(TowerClass towerClass);
};
