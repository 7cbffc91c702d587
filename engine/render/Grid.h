#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"

namespace lf {

// The cell layout shared by the tile maps below it: cells of `CellSize` world units in the grid's own
// space, cell (0, 0) with its lower-left corner at the grid's origin.
class Grid : public Component {
  public:
    Grid() = default;
    Grid(const Grid&) = default;

    Vector3 CellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size);

    // The cell holding a world point (cells are closed at their lower-left edges).
    Vector3Int WorldToCell(Vector3 world) const;
    // The world position of a cell's lower-left corner, and of its centre.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    // The same mapping for any transform laid out in cells of `cellSize`.
    static Vector3Int WorldToCell(const Transform& space, Vector3 cellSize, Vector3 world);
    static Vector3 CellToWorld(const Transform& space, Vector3 cellSize, Vector3Int cell);

  private:
    Vector3 cellSize_{1, 1, 0};
};

}  // namespace lf
