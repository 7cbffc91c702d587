/*
 * Turns the radius, offset and transform into a world circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace lf {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    MarkShapeChanged();
}

ColliderShape CircleCollider2D::ComputeShape() const {
    Vector2 scale;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    WorldPlacement(Offset(), s.center, scale);
    // Absolute values come first: radius 0.5 at scale (-2, 1) gives 1, where the signed maximum
    // would give 0.5.
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace lf
