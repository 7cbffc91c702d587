/*
 * Turns the size, offset and transform into an axis-aligned world box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace lf {

void BoxCollider2D::SetSize(Vector2 size) {
    // The finite test is needed because std::max alone would let infinity through.
    auto clean = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; };
    size_ = {clean(size.x), clean(size.y)};
    MarkShapeChanged();
}

ColliderShape BoxCollider2D::ComputeShape() const {
    Vector2 scale;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    WorldPlacement(Offset(), s.center, scale);
    // A mirrored object keeps positive extents: size 2 at scale -3 gives half 3.
    s.half = {size_.x * 0.5f * std::fabs(scale.x), size_.y * 0.5f * std::fabs(scale.y)};
    return s;
}

}  // namespace lf
