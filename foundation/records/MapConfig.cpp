/*
 * Reads a board of fixed size from JSON, answers questions about its cells and offers the edits
 * used in authoring. Cell indexes without a check, so GetPoint and SavePoint test the bounds
 * before calling it.
 */
#include "foundation/records/MapConfig.h"

#include <string>

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

MapConfig MapConfig::Read(const lf::JsonReader& r) {
    MapConfig m;
    for (int y = 0; y < kRows; ++y) {
        const std::string key = "Row" + std::to_string(y + 1);
        std::vector<MapPoint> row = r.ReadList<MapPoint>(key, kNeed);
        if (r.Has(key) && row.size() != static_cast<std::size_t>(kCols))
            r.Problem(key + " has " + std::to_string(row.size()) + " cells, not " + std::to_string(kCols));
        // A row of six cells leaves columns 6 and 7 at their defaults; cells past column 7 are
        // dropped.
        for (std::size_t x = 0; x < row.size() && x < static_cast<std::size_t>(kCols); ++x)
            m.rows[static_cast<std::size_t>(y)][x] = row[x];
    }
    m.inited = r.Bool("inited", m.inited, kNeed);
    m.poolIndexList = r.List<int>("poolIndexList", kNeed);
    m.poolCountList = r.List<int>("poolCountList", kNeed);
    return m;
}

const MapPoint* MapConfig::GetPoint(int x, int y) const {
    if (x < 0 || y < 0 || x >= kCols || y >= kRows) return nullptr;
    return &Cell(x, y);
}

void MapConfig::SavePoint(int x, int y, const MapPoint& point) {
    if (y < 0 || y >= kRows || x < 0 || x >= kCols) return;
    Cell(x, y) = point;
}

// Resets the cells only; `inited` and both pool lists keep their values.
void MapConfig::Init() {
    rows = {};
}

void MapConfig::AddPoolCount(int poolIndex) {
    for (std::size_t i = 0; i < poolIndexList.size(); ++i) {
        if (poolIndexList[i] != poolIndex) continue;
        if (i < poolCountList.size()) ++poolCountList[i];
        return;
    }
    poolIndexList.push_back(poolIndex);
    // Lines the counts up with the indexes before the new 0 goes in: three indexes and one count
    // become two counts, then three.
    poolCountList.resize(poolIndexList.size() - 1);
    poolCountList.push_back(0);
}

// -1 also converts to true, so callers must compare with 1.
int MapConfig::CheckPointIs(int x, int y, MapMain mainType) const {
    const MapPoint* point = GetPoint(x, y);
    if (!point) return -1;
    return point->main == mainType ? 1 : 0;
}
