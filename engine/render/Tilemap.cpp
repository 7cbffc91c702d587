/*
 * Keeps tiles in a map sorted by row, then column, and draws each as a quad in the map's own
 * space. SetTile and ClearAllTiles raise version_ when the set of filled cells changes, and
 * UsedBounds scans again only when that number has moved. Cell positions and drawing share
 * CellSize, so they agree on where a cell lies.
 */
#include "engine/render/Tilemap.h"

#include "engine/core/GameObject.h"
#include "engine/render/Grid.h"
#include "engine/render/SortingLayer.h"

namespace lf {

// The version and the cached bounds are left at their defaults, which differ from each other, so
// the copy's first UsedBounds scans its own tiles.
Tilemap::Tilemap(const Tilemap& other)
    : Component(other),
      Drawable(other),
      tiles_(other.tiles_),
      color_(other.color_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<const Tile> tile) {
    // z is dropped: cells that differ only in z are the same cell.
    Key key{cell.y, cell.x};
    if (!tile) {
        // A null tile removes the cell along with its colour; clearing an empty cell leaves the
        // version alone.
        if (tiles_.erase(key)) ++version_;
        return;
    }
    auto it = tiles_.find(key);
    if (it == tiles_.end()) {
        tiles_[key] = Cell{std::move(tile), Color::White()};
        ++version_;
    } else {
        // Swapping the tile of a filled cell keeps the cell's colour and the version, as the set
        // of filled cells is the same.
        it->second.tile = std::move(tile);
    }
}

std::shared_ptr<const Tile> Tilemap::GetTile(Vector3Int cell) const {
    auto it = tiles_.find({cell.y, cell.x});
    return it == tiles_.end() ? nullptr : it->second.tile;
}

bool Tilemap::HasTile(Vector3Int cell) const {
    return tiles_.contains({cell.y, cell.x});
}

void Tilemap::ClearAllTiles() {
    if (tiles_.empty()) return;
    tiles_.clear();
    ++version_;
}

std::vector<Vector3Int> Tilemap::UsedCells() const {
    std::vector<Vector3Int> cells;
    cells.reserve(tiles_.size());
    for (const auto& [key, cell] : tiles_)
        cells.push_back({key.second, key.first, 0});
    return cells;
}

bool Tilemap::UsedBounds(Vector3Int& min, Vector3Int& max) const {
    if (boundsVersion_ != version_) {
        boundsVersion_ = version_;
        boundsAny_ = !tiles_.empty();
        if (boundsAny_) {
            Vector3Int lo{tiles_.begin()->first.second, tiles_.begin()->first.first, 0}, hi = lo;
            for (const auto& [key, cell] : tiles_) {
                // Each axis is taken on its own, so a corner need not be a filled cell: (5, 0) and
                // (2, 3) give (2, 0) to (5, 3).
                lo.x = std::min(lo.x, key.second);
                hi.x = std::max(hi.x, key.second);
                lo.y = std::min(lo.y, key.first);
                hi.y = std::max(hi.y, key.first);
            }
            boundsMin_ = lo, boundsMax_ = hi;
        }
    }
    if (!boundsAny_) return false;
    min = boundsMin_, max = boundsMax_;
    return true;
}

void Tilemap::SetTileColor(Vector3Int cell, Color color) {
    auto it = tiles_.find({cell.y, cell.x});
    // An empty cell stores no colour; one set before its tile is lost.
    if (it != tiles_.end()) it->second.color = color;
}

Color Tilemap::GetTileColor(Vector3Int cell) const {
    auto it = tiles_.find({cell.y, cell.x});
    return it == tiles_.end() ? Color::White() : it->second.color;
}

Vector3 Tilemap::CellSize() const {
    // The grid is looked up on each call, so a changed parent or grid size counts at once.
    if (const Grid* grid = GetComponentInParent<Grid>()) return grid->CellSize();
    return {1, 1, 0};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return Grid::WorldToCell(GetTransform(), CellSize(), world);
}
Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return Grid::CellToWorld(GetTransform(), CellSize(), cell);
}
Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    Vector3 size = CellSize();
    // Half a cell is added before the transform, so rotation and scale apply to it too: at size 1
    // x 1, cell (2, -1) has its local centre at (2.5, -0.5).
    return GetTransform().TransformPoint({(cell.x + 0.5f) * size.x, (cell.y + 0.5f) * size.y, 0});
}

void Tilemap::OnEnable() {
    RenderSystem::Register(this);
}
void Tilemap::OnDisable() {
    RenderSystem::Unregister(this);
}

void Tilemap::Submit(DrawList& list, const View& view) {
    Vector3 size = CellSize();
    const Transform& t = GetTransform();
    // Cell size and layer are the same for the whole map, so they are read once before the loop.
    int layer = SortingLayer::ValueOf(sortingLayer_);
    for (const auto& [key, cell] : tiles_) {
        // The lower-left corner in local space: key (2, 3) is row 2, column 3, which at size 1 x 1
        // gives x = 3, y = 2.
        float x = key.second * size.x, y = key.first * size.y;
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.layer = layer;
        item.order = sortingOrder_;
        Vector3 corners[4] = {{x, y + size.y, 0}, {x + size.x, y + size.y, 0}, {x + size.x, y, 0}, {x, y, 0}};
        for (int i = 0; i < 4; ++i)
            item.quad.corners[i] = view.WorldToScreen(t.TransformPoint(corners[i]).XY());
        // The sprite may be null; the item is still added, and its label carries the tile's name
        // for the shape drawn instead.
        item.sprite = cell.tile->sprite;
        item.color = cell.tile->color * cell.color * color_;
        item.label = cell.tile->name;
        list.Add(std::move(item));
    }
}

}  // namespace lf
