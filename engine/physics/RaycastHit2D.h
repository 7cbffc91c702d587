#pragma once

#include "engine/core/Math.h"

namespace lf {

class Collider2D;
class Transform;

// One hit of a ray or circle cast. The pointers are valid for the frame; keep a Ref to hold them longer.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    Vector2 point;     // where the cast touches the collider
    Vector2 normal;    // the collider's surface normal there (opposite the cast when it starts inside)
    Vector2 centroid;  // the cast shape's centre at the hit (the point for a ray)
    float distance = 0;
    float fraction = 0;  // distance / cast distance (0 for an infinite cast)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace lf
