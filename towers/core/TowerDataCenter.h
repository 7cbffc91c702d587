#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/records/TowerClass.h"

// Lookups over the tower catalogue that need no tower asset loaded.
class TowerDataCenter {
  public:
    // The ids of the tuning asset's unlockable towers (GlobalConfig.towerUnlockDictKey), in its order,
    // whose second character, read as a digit, is the class. Empty while the tuning asset is missing.
    static std::vector<std::string> GetUnlockTower(TowerClass towerClass);
    // The same ids filed by the class their second character names ("1" Flower to "5" Succulent), each
    // list in the tuning asset's order; ids of no class are skipped and classes without ids are absent.
    static std::map<TowerClass, std::vector<std::string>> GetAllKindTower();
};
