/*
 * Fills an enemy kind's template data from one JSON asset, asking for each key as Required and
 * passing the field's initial value along with the key.
 */
#include "units/enemies/EnemyPrefabData.h"

#include "engine/json/JsonReader.h"

EnemyPrefabData EnemyPrefabData::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    EnemyPrefabData d;
    d.enemyClass = r.String("enemyClass", d.enemyClass, kNeed);
    d.skeleton = r.String("skeleton", d.skeleton, kNeed);
    d.deadPrefab = r.String("deadPrefab", d.deadPrefab, kNeed);
    d.colliderSize = r.Vec2("colliderSize", d.colliderSize, kNeed);
    d.colliderOffset = r.Vec2("colliderOffset", d.colliderOffset, kNeed);
    return d;
}
