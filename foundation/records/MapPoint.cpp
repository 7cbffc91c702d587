#include "foundation/records/MapPoint.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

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
