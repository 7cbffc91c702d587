#pragma once

#include "engine/physics/Collider2D.h"

namespace lf {

// A box of `Size` centred on the offset point, scaled by the object's world scale. Boxes stay aligned to
// the world axes: the board never turns its units, so rotation is not applied to them.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    ColliderShape ComputeShape() const override;

  private:
    Vector2 LocalExtent() const override { return {size_.x * 0.5f, size_.y * 0.5f}; }

    Vector2 size_{1, 1};
};

}  // namespace lf
