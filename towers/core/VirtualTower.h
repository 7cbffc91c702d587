#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lf {
class JsonReader;
}

// The look of a hero's tower form in one skin, held by the skin's appearance record: the projectile,
// hit, muzzle and extra effect templates (locations "bundle/name" as in TowerData; empty for none) and
// the two horizontal muzzle positions. The hero's auto-attack tower copies these seven values into its
// TowerData when its skill builds it.
class VirtualTower {
  public:
    static VirtualTower Read(const lf::JsonReader& reader);

    std::string bulletHeadPrefab;
    std::string bulletPrefab;
    std::string bulletHitPrefab;
    std::string bulletOther1;
    std::string bulletOther2;
    lf::Vector3 firePositionRight;
    lf::Vector3 firePositionLeft;
};
