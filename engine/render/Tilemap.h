#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"
#include "engine/render/Vector3Int.h"

namespace lf {

// A map of tiles on cells. Its cell size comes from the Grid on it or above it (1 x 1 without one); cells
// are laid out in the tile map's own space. A whole-map colour tints every tile. It draws itself in the
// world pass, one quad per set tile, with its sorting layer and order.
class Tilemap : public Component, public Drawable {
  public:
    Tilemap() = default;
    Tilemap(const Tilemap& other);

    void SetTile(Vector3Int cell, std::shared_ptr<const Tile> tile);
    std::shared_ptr<const Tile> GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const;
    void ClearAllTiles();
    int TileCount() const { return static_cast<int>(tiles_.size()); }
    // Every set cell, by row then column (y, then x).
    std::vector<Vector3Int> UsedCells() const;
    // The smallest and largest set cell (both inclusive); false when the map is empty.
    bool UsedBounds(Vector3Int& min, Vector3Int& max) const;

    // A colour for one cell on top of the tile's and the map's colours.
    void SetTileColor(Vector3Int cell, Color color);
    Color GetTileColor(Vector3Int cell) const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Vector3 CellSize() const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const;  // lower-left corner
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingOrder() const { return sortingOrder_; }

    // Grows with every change of the set cells, so a tile-map collider knows when to rebuild.
    uint64_t Version() const { return version_; }

    void Submit(DrawList& list, const View& view) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Cell {
        std::shared_ptr<const Tile> tile;
        Color color = Color::White();
    };
    using Key = std::pair<int, int>;  // (y, x): rows in order
    std::map<Key, Cell> tiles_;
    Color color_ = Color::White();
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    uint64_t version_ = 0;
    // UsedBounds' answer for the version it was read at (the physics step asks for it every step).
    mutable uint64_t boundsVersion_ = ~uint64_t{0};
    mutable bool boundsAny_ = false;
    mutable Vector3Int boundsMin_, boundsMax_;
};

}  // namespace lf
