#pragma once

#include "engine/physics/Collider2D.h"

namespace lf {

// A circle of `Radius` around the offset point. The radius grows with the larger of the object's x and y
// world scales.
class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    CircleCollider2D(const CircleCollider2D&) = default;

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape ComputeShape() const override;

  private:
    Vector2 LocalExtent() const override { return {radius_, radius_}; }

    float radius_ = 0.5f;
};

}  // namespace lf
