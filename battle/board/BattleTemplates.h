#pragma once

#include <string>
#include <vector>

// Registers every battle template family built in code: towers with their projectiles, enemy kinds,
// heroes, the shared effects, the result and settings windows and the info panels. The store drops builders
// at every engine reset, so the program calls it at start and tests before they load battle templates.
class BattleTemplates {
  public:
    static void RegisterAll();

    // The names of the bundles just below `parent` ("ABPrefab/Tower") that hold the configuration asset
    // `asset` ("TowerPrefab"), in name order: the ids whose templates a family registers.
    static std::vector<std::string> BundlesHolding(const std::string& parent, const std::string& asset);
};
