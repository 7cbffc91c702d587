/*
 * Forwards the public physics calls to the single PhysicsWorld, which owns the bodies, layer
 * masks, grid and contacts. Ray and circle casts share one sweep, while point, circle and box
 * overlaps share one shape test, after their arguments are made into a world shape. Casts and
 * overlaps bring the stored shapes up to date before answering, but the contact lookups read the
 * stored pair lists, to which only a step adds.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace lf {
namespace {

detail::PhysicsWorld& World() {
    return detail::PhysicsWorld::Get();
}

ColliderShape Circle(Vector2 center, float radius) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = center;
    // A negative or NaN radius fails this test and becomes 0, so the query acts as a point.
    s.radius = radius >= 0 ? radius : 0;
    return s;
}

ColliderShape Box(Vector2 center, Vector2 size) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    // Each axis is checked alone: size (4, -1) gives half extents (2, 0), a flat segment.
    s.half = {size.x > 0 ? size.x / 2 : 0, size.y > 0 ? size.y / 2 : 0};
    return s;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().SetIgnore(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().Ignored(layer1, layer2);
}
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return World().Mask(layer);
}
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    // Both sides of each pair are written: giving layer 3 the mask 0 also clears bit 3 in each
    // other layer's mask.
    World().SetMask(layer, mask);
}

bool Physics2D::QueriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}

void Physics2D::SetGrid(Rect area, float cellSize) {
    // A cell size or area that is not positive is logged and leaves the old grid in place.
    World().SetGrid(area, cellSize);
}
Rect Physics2D::GridArea() {
    return World().GridArea();
}
float Physics2D::GridCellSize() {
    return World().CellSize();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    // A ray is a circle cast of radius 0. The world sorts the hits before trimming them to one, so
    // the front is the nearest.
    auto hits = World().Cast(origin, 0, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    return World().Cast(origin, 0, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layerMask) {
    // Unlike in the overlap queries, a negative or NaN radius here gives no hits instead of
    // counting as 0.
    auto hits = World().Cast(origin, radius, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, uint32_t layerMask) {
    return World().Cast(origin, radius, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    World().Overlap(Circle(point, radius), layerMask, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    World().Overlap(Circle(point, radius), layerMask, out, false);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                     uint32_t layerMask) {
    // The list is emptied even when a NaN centre ends the query early, so no old results survive.
    World().Overlap(Circle(point, radius), layerMask, results, false);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return OverlapCircleAll(point, 0, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    World().Overlap(Box(center, size), layerMask, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    World().Overlap(Box(center, size), layerMask, out, false);
    return out;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    return World().Touching(a, b);
}
std::vector<Collider2D*> Physics2D::GetContacts(const Collider2D* collider) {
    return World().Contacts(collider);
}

void Physics2D::Simulate() {
    // A call from a trigger listener, while the step is still delivering, is logged and does
    // nothing.
    World().Step();
}
void Physics2D::SyncTransforms() {
    World().Sync();
}

int Physics2D::ColliderCount() {
    return World().BodyCount();
}
int Physics2D::ContactCount() {
    return World().ContactCount();
}

}  // namespace lf
