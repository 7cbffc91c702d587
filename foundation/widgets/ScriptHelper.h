#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"

// Board and transform shortcuts: cells counted x columns right and y rows down of an origin, and the
// resets of an object's placement.
class ScriptHelper {
  public:
    static lf::Vector3 MapPosition(lf::Vector3 origin, int x, int y) {
        return {origin.x + static_cast<float>(x), origin.y - static_cast<float>(y), 0};
    }
    static lf::Vector3Int MapPosition(lf::Vector3Int origin, int x, int y) {
        return {origin.x + x, origin.y - y, 0};
    }
    // The column and row of `cell` counted from the origin.
    static lf::Vector3Int MapAxisPosition(lf::Vector3Int origin, int x, int y) {
        return {x - origin.x, origin.y - y, 0};
    }
    // World position 0, world rotation none, local scale 1, then active or not.
    static void Reset(lf::GameObject* obj, bool active);
    // Under `parent` (world placement kept) when one is given, then local placement reset.
    static void LocalReset(lf::GameObject* obj, lf::Transform* parent, bool active);
    static float DistanceSqr(lf::Vector3 a, lf::Vector3 b) {
        lf::Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};
