/*
 * Ties a collider's settings to its slot in the physics world. Enabling registers it, disabling
 * removes it with exit notices, and a setting changed in between refreshes the stored shape at
 * once. The circle and box shapes are placed by WorldPlacement, which walks up the parent chain.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Tilemap.h"

namespace lf {

// The copy starts without a slot, as body_ names the original's.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), isTrigger_(other.isTrigger_), body_(-1) {}

Collider2D::~Collider2D() {
    // The derived part is already gone here, so the pairs are dropped without exit notices.
    if (body_ >= 0) detail::PhysicsWorld::Get().RemoveSilently(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkShapeChanged();
}

Vector2 Collider2D::BoundsMin() const {
    return detail::PhysicsWorld::Get().ShapeOf(*this).Min();
}
Vector2 Collider2D::BoundsMax() const {
    return detail::PhysicsWorld::Get().ShapeOf(*this).Max();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    ColliderShape s = ComputeShape();
    if (s.kind == ColliderShape::Kind::Circle)
        return (point - s.center).SqrMagnitude() <= s.radius * s.radius;
    Vector2 mn = s.Min(), mx = s.Max();
    if (point.x < mn.x || point.x > mx.x || point.y < mn.y || point.y > mx.y) return false;
    if (s.kind == ColliderShape::Kind::Box) return true;
    const Tilemap* map = GetTilemap();
    return map && map->HasTile(map->WorldToCell({point.x, point.y, 0}));
}

void Collider2D::WorldPlacement(Vector2 local, Vector2& world, Vector2& scale) const {
    Vector2 p = local, s{1, 1};
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        // The running sums hold only without rotation: at the first turned transform they are
        // dropped and the placement starts again from the local point.
        if (t->LocalEulerAngles().z != 0) {
            const Transform& self = GetTransform();
            world = self.TransformPoint(Vector3(local)).XY();
            Vector3 lossy = self.LossyScale();
            scale = {lossy.x, lossy.y};
            return;
        }
        Vector3 ls = t->LocalScale(), lp = t->LocalPosition();
        // Scale comes before shift: local 3 under scale 2 at position 1 gives 1 + 2 * 3 = 7.
        p = {lp.x + ls.x * p.x, lp.y + ls.y * p.y};
        s = {s.x * ls.x, s.y * ls.y};
    }
    world = p;
    scale = s;
}

void Collider2D::OnEnable() {
    detail::PhysicsWorld::Get().Add(*this);
}
void Collider2D::OnDisable() {
    detail::PhysicsWorld::Get().Remove(*this);
}

void Collider2D::MarkShapeChanged() {
    if (body_ >= 0) detail::PhysicsWorld::Get().Refresh(*this);
}

}  // namespace lf
