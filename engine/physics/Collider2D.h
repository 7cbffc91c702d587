#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lf {

class ITriggerListener;
class Tilemap;
namespace detail {
class PhysicsWorld;
}

// The shape of a collider in world space, as the physics step last read it from the transform.
struct ColliderShape {
    enum class Kind { Circle, Box, Tilemap };
    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0;  // Circle
    Vector2 half;      // Box: half extents (axis-aligned); Tilemap: half extents of its bounds
    Vector2 Min() const { return kind == Kind::Circle ? center - Vector2{radius, radius} : center - half; }
    Vector2 Max() const { return kind == Kind::Circle ? center + Vector2{radius, radius} : center + half; }
    bool operator==(const ColliderShape&) const = default;
};

// A 2D collider on an object moved by its transform. Colliders take part in the physics while they are
// enabled on an active object: each fixed step reads their world shape again. A pair of colliders on two
// objects is tested when the layer matrix lets their layers meet and at least one is a trigger; an
// overlapping pair produces one enter notice, and one exit notice when it ends (by moving, a change of
// size, or disabling or destroying either collider). No rigid body is needed on either side.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The world shape from the transform as it is now.
    virtual ColliderShape ComputeShape() const = 0;
    // The world-space bounds as of the last physics step (or its registration).
    Vector2 BoundsMin() const;
    Vector2 BoundsMax() const;
    // Whether a world point lies inside the collider as it is now.
    bool OverlapPoint(Vector2 point) const;

    // A tile-map collider's tiles; nullptr for other shapes.
    virtual const Tilemap* GetTilemap() const { return nullptr; }

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;
    // Shapes call this when their size changes, so the next step tests them again.
    void MarkShapeChanged();
    // The world position of a local point of the object and the object's world scale (x, y).
    // Transforms without rotation, the usual case on the board, take a short path.
    void WorldPlacement(Vector2 local, Vector2& world, Vector2& scale) const;

  private:
    friend class detail::PhysicsWorld;

    // The shape's own size before the transform: (radius, radius) for a circle, half the size for a box.
    // The physics step keeps it and places it with the transform itself, so that it need not call
    // ComputeShape for every collider on every step; shapes call MarkShapeChanged when it changes.
    virtual Vector2 LocalExtent() const { return {}; }

    Vector2 offset_;
    bool isTrigger_ = false;
    int body_ = -1;  // slot in the physics world while registered
    // The trigger listeners of its object, with the components they are (so that delivery needs no
    // cross-cast), as the physics world last read them, at the object's components version
    // `listenersVersion_`. Kept while the collider leaves the world and comes back (a pooled
    // projectile's); a copy reads its own object's.
    struct Listener {
        ITriggerListener* listener;
        Component* component;
    };
    std::vector<Listener> listeners_;
    uint32_t listenersVersion_ = 0;
    bool listenersRead_ = false;
};

}  // namespace lf
