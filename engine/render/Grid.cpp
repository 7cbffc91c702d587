/*
 * Converts between world points and cell indices through a transform's local space. The member
 * versions pass the grid's own transform and cell size to the static ones, which serve other
 * transforms too. Cells lie in the local XY plane, so z is dropped.
 */
#include "engine/render/Grid.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace lf {

void Grid::SetCellSize(Vector3 size) {
    // The negated comparisons also refuse NaN; a zero size would make WorldToCell divide by zero.
    if (!(size.x > 0) || !(size.y > 0)) {
        Debug::LogWarning("Grid: cell size must be positive; kept the old one");
        return;
    }
    cellSize_ = size;
}

Vector3Int Grid::WorldToCell(Vector3 world) const {
    return WorldToCell(GetTransform(), cellSize_, world);
}
Vector3 Grid::CellToWorld(Vector3Int cell) const {
    return CellToWorld(GetTransform(), cellSize_, cell);
}
Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
    return GetTransform().TransformPoint({(cell.x + 0.5f) * cellSize_.x, (cell.y + 0.5f) * cellSize_.y, 0});
}

// Floor keeps negative points in the right cell: -0.5 with size 1 gives -1, where a plain cast
// would give 0.
Vector3Int Grid::WorldToCell(const Transform& space, Vector3 cellSize, Vector3 world) {
    Vector3 local = space.InverseTransformPoint(world);
    // A small tolerance keeps points computed as exact corners in the cell they name.
    auto cell = [](float v, float size) { return static_cast<int>(std::floor(v / size + 1e-5f)); };
    return {cell(local.x, cellSize.x), cell(local.y, cellSize.y), 0};
}

Vector3 Grid::CellToWorld(const Transform& space, Vector3 cellSize, Vector3Int cell) {
    return space.TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

}  // namespace lf
