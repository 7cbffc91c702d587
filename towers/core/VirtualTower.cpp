/*
 * Builds the record from JSON: each of the seven keys is its member's own name, and the member's
 * initial value goes along as the reader's second argument, so the defaults stay in the type.
 */
#include "towers/core/VirtualTower.h"

#include "engine/json/JsonReader.h"

VirtualTower VirtualTower::Read(const lf::JsonReader& r) {
    VirtualTower v;
    v.bulletHeadPrefab = r.String("bulletHeadPrefab", v.bulletHeadPrefab);
    v.bulletPrefab = r.String("bulletPrefab", v.bulletPrefab);
    v.bulletHitPrefab = r.String("bulletHitPrefab", v.bulletHitPrefab);
    v.bulletOther1 = r.String("bulletOther1", v.bulletOther1);
    v.bulletOther2 = r.String("bulletOther2", v.bulletOther2);
    v.firePositionRight = r.Vec3("firePositionRight", v.firePositionRight);
    v.firePositionLeft = r.Vec3("firePositionLeft", v.firePositionLeft);
    return v;
}
