#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lf {
class JsonReader;
}

// The tunable part of an enemy kind's template "Enemy": the asset "Enemy" (type EnemyPrefabData) beside it
// in "ABPrefab/Enemy/" + kind id. The unit's class ("Enemy", or "EnemyReborner" and "EnemyTurtle" for the
// kinds that change the unit itself), its skeleton data and death effect ("bundle/name"), and its box
// collider in world units (the spawner scales both with the entry's `scale`).
class EnemyPrefabData {
  public:
    static constexpr const char* kAssetType = "EnemyPrefabData";
    static constexpr const char* kName = "Enemy";

    static EnemyPrefabData Read(const lf::JsonReader& reader);

    std::string enemyClass = "Enemy";
    std::string skeleton;
    std::string deadPrefab;
    lf::Vector2 colliderSize{0.8f, 0.8f};
    lf::Vector2 colliderOffset{0, 0.4f};
};
