#pragma once

#include <memory>
#include <optional>
#include <string>

#include "profile/SectionMap.h"

class TowerData;

// Two loader shortcuts.
class ABHelper {
  public:
    // "ABMap/Chapter01" for Section01, none for every other section.
    static std::optional<std::string> SectionMapToABName(SectionMap sec);
    // The asset "Config" of the bundle "ABPrefab/Tower/" + id.
    static std::shared_ptr<TowerData> LoadTowerData(const std::string& id);
};
