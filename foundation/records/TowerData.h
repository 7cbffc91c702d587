#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// The configuration asset of one tower id ("T" + class digit + two digits): the asset "Config" of the
// bundle "ABPrefab/Tower/" + id. So far it holds the name key; its other fields and rules come with the
// towers.
class TowerData {
  public:
    static TowerData Read(const lf::JsonReader& reader);

    // The text key of the tower's name.
    std::string towerName;

    // The tower's name in the current language.
    std::string GetTowerName() const;
};
