#pragma once

#include <string>
#include <vector>

namespace lf {
class JsonReader;
}

// The tunable part of a hero's template "HeroPrefab": the asset "HeroPrefab" (type HeroPrefabData) beside
// it in "ABPrefab/Hero/" + hero class name. The base HP of a normal battle, the health bar's height, the
// hero's four skills in slot order and its auto-attack (hero-skill asset names in the same bundle).
class HeroPrefabData {
  public:
    static constexpr const char* kAssetType = "HeroPrefabData";
    static constexpr const char* kName = "HeroPrefab";

    static HeroPrefabData Read(const lf::JsonReader& reader);

    int HPMax = 10;
    float YOffest = 1;
    bool inSkill = false;
    std::vector<std::string> skillList;
    std::string AutoAtk;
};
