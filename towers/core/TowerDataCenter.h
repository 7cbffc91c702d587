#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/records/TowerClass.h"

// Lookups over the tower catalogue that need no tower asset loaded: the tuning asset's tower id list
// (GlobalConfig.towerUnlockDictKey) by family, the family digit being an id's second character.
class TowerDataCenter {
  public:
    // The ids of the list, in its order, whose second character, read as a digit, is the class. Empty
    // while the tuning asset is missing.
    static std::vector<std::string> GetUnlockTower(TowerClass towerClass);
    // Every id of the list filed under its family ("1" Flower to "5" Succulent), in list order; other
    // ids are skipped and families without ids are absent.
    static std::map<TowerClass, std::vector<std::string>> GetAllKindTower();
};
