#pragma once

#include <array>
#include <vector>

#include "foundation/records/MapPoint.h"

namespace lf {
class JsonReader;
}

// The board map of a stage: eleven rows of eight cells, Row1 at the top.
class MapConfig {
  public:
    static MapConfig Read(const lf::JsonReader& reader);

    static constexpr int kRows = 11;
    static constexpr int kCols = 8;
    using Row = std::array<MapPoint, kCols>;

    // Row1 ... Row11 as rows[0] ... rows[10]; element x of a row is the cell in column x.
    std::array<Row, kRows> rows{};
    bool inited = false;
    std::vector<int> poolIndexList;
    std::vector<int> poolCountList;

    // The cell at column x, row y (0-based, y from the top).
    const MapPoint& Cell(int x, int y) const {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }
    MapPoint& Cell(int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }

    // The cell in column x of row y; none for a cell outside the board.
    const MapPoint* GetPoint(int x, int y) const;
    // -1 outside the board; otherwise 1 when the cell's main kind is `mainType`, else 0.
    int CheckPointIs(int x, int y, MapMain mainType) const;

    // Authoring, not called by the game: stores a cell (a row outside the board is ignored), empties the
    // board, and counts a tower pool (a new index is listed with 0, a known one gains 1).
    void SavePoint(int x, int y, const MapPoint& point);
    void Init();
    void AddPoolCount(int poolIndex);
};
