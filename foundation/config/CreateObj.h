#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// A request of the instantiation queue: createNum copies of a template under a parent, each costing
// `weight` of the frame's budget.
struct CreateObj {
    lf::Ref<lf::GameObject> prefab;
    lf::Vector3 Scale{1, 1, 1};
    lf::Ref<lf::Transform> objParent;
    int createNum = 0;
    int weight = 0;
    std::vector<lf::Ref<lf::GameObject>> objLst;
};
