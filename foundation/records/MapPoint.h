#pragma once

#include <string>

#include "foundation/records/MapMain.h"

namespace lf {
class JsonReader;
}

// One cell of the board map: its main and sub kind, three kind-dependent values (barrier art variant,
// energy level, HP level), the tower pool and hidden tower, and whether that tower was drawn.
class MapPoint {
  public:
    static MapPoint Read(const lf::JsonReader& reader);

    MapPoint() = default;
    MapPoint(MapMain main, int sub, int mapThree, int mapFour, int mapFive)
        : main(main), sub(sub), MapThree(mapThree), MapFour(mapFour), MapFive(mapFive) {}

    MapMain main = MapMain::None;
    int sub = 0;
    int MapThree = 0;
    int MapFour = 0;
    int MapFive = 0;
    int towerPoolIndex = 0;
    std::string towerID;
    int towerLv = 0;
    bool hasTowerAward = false;

    // A short label of the cell for authoring tools: "X" nothing, road "起点" / "终点" / "路", a
    // barrier's shape with "|pool|tower" when it hides one, and so on.
    std::string ToString() const;
};
