#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace lf {

class Tilemap;

// A collider made of the set cells of the Tilemap on the same object: each set tile is a box of one
// cell. It follows the map as tiles are set and cleared (read at each physics step).
class TilemapCollider2D : public Collider2D {
  public:
    TilemapCollider2D() = default;
    TilemapCollider2D(const TilemapCollider2D&) = default;

    ColliderShape ComputeShape() const override;
    const Tilemap* GetTilemap() const override;

  protected:
    void Awake() override;
};

}  // namespace lf
