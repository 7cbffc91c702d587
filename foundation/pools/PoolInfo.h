#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// What a pool is made of: its name, the template its items are copied from, how many it starts with and
// the pool's holder object.
struct PoolInfo {
    std::string poolName;
    lf::Ref<lf::GameObject> prefab;
    int initialSize = 0;
    lf::Ref<lf::Transform> transParent;
};
