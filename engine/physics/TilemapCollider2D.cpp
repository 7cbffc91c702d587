/*
 * Describes a tilemap to the physics code as one bounding box over its used cells, and hands out
 * the map itself for reading single cells.
 */
#include "engine/physics/TilemapCollider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Tilemap.h"

namespace lf {

void TilemapCollider2D::Awake() {
    if (!GetComponent<Tilemap>())
        Debug::LogWarning("TilemapCollider2D on \"" + GetGameObject().Name() + "\" has no Tilemap beside it");
}

const Tilemap* TilemapCollider2D::GetTilemap() const {
    return GetComponent<Tilemap>();
}

ColliderShape TilemapCollider2D::ComputeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Tilemap;
    const Tilemap* map = GetTilemap();
    Vector3Int lo, hi;
    // With no map or no used cells, the shape keeps its default size and sits at the object's
    // position.
    if (!map || !map->UsedBounds(lo, hi)) {
        s.center = GetTransform().Position().XY();
        return s;
    }
    // The upper cell counts as used, so one is added: cells 0 to 2 span corners 0 to 3.
    Vector3 a = map->CellToWorld(lo), b = map->CellToWorld(hi + Vector3Int{1, 1, 0});
    Vector2 mn{std::min(a.x, b.x), std::min(a.y, b.y)}, mx{std::max(a.x, b.x), std::max(a.y, b.y)};
    s.center = (mn + mx) * 0.5f;
    s.half = (mx - mn) * 0.5f;
    return s;
}

}  // namespace lf
