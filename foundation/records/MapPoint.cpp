/*
 * Reads a map cell from JSON and turns a cell into a short label. Read marks all nine keys as
 * required and hands the reader each field's default along with its key. ToString uses main to
 * choose the family of labels and sub to choose the label within it.
 */
#include "foundation/records/MapPoint.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

std::string MapPoint::ToString() const {
    // Built before the switch because barriers and affiliates both append it. Pool 3 with tower
    // T101 gives "|3|T101"; pool 0 gives no suffix, even when towerID is set.
    const std::string pool =
        towerPoolIndex != 0 ? "|" + std::to_string(towerPoolIndex) + "|" + towerID : std::string();
    switch (main) {
        case MapMain::None:
            return "X";
        case MapMain::Seat:
            return sub == 2 ? "…移动…" : "";
        case MapMain::Road:
            return sub == 1 ? "起点" : sub == 2 ? "终点" : "路";
        case MapMain::Barrier: {
            // The range test keeps sub inside the five-element array; any other value gives an
            // empty shape, still followed by the pool suffix.
            static constexpr const char* kShapes[] = {"", "单格", "水平", "垂直", "方块"};
            return std::string(sub >= 1 && sub <= 4 ? kShapes[sub] : "") + pool;
        }
        case MapMain::Affiliate:
            if (sub == 2) return "…";
            if (sub == 1) return "□" + pool;
            return "X";
        default:
            return "";
    }
}

MapPoint MapPoint::Read(const lf::JsonReader& r) {
    MapPoint p;
    p.main = r.Enum("main", p.main, kNeed);
    p.sub = r.Int("sub", p.sub, kNeed);
    p.MapThree = r.Int("MapThree", p.MapThree, kNeed);
    p.MapFour = r.Int("MapFour", p.MapFour, kNeed);
    p.MapFive = r.Int("MapFive", p.MapFive, kNeed);
    p.towerPoolIndex = r.Int("towerPoolIndex", p.towerPoolIndex, kNeed);
    p.towerID = r.String("towerID", p.towerID, kNeed);
    p.towerLv = r.Int("towerLv", p.towerLv, kNeed);
    p.hasTowerAward = r.Bool("hasTowerAward", p.hasTowerAward, kNeed);
    return p;
}
