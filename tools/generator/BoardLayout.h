#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/records/MapConfig.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/GeneratorRandom.h"

// A board cell by column x (0-7, left to right) and row y (0-10, top to bottom).
struct BoardCell {
    int x = 0;
    int y = 0;
    bool operator==(const BoardCell&) const = default;
};

// What the board of one stage needs to know about the stage.
struct BoardSpec {
    int chapter = 1;
    int stage = 1;
    // The towers the stage offers; hidden and base towers are drawn from them.
    std::vector<std::string> towers;
};

// The generated board of one stage: the map cells and the road that the enemies walk.
//
// The road is a snake of horizontal runs on fixed rows (the first on row 1, the last on row 7) joined by
// vertical steps at the run ends, or, at one join, by a teleport (the run ends on its entrance, sub 4, and
// the next run begins on its exit, sub 5). It starts next to the cave (row 0, or beside row 1 at an edge),
// ends on row 8 just above the hero, whose cell is the top-left of a free 2 x 2 block on rows 9 and 10,
// and never touches itself except between consecutive cells, so seats fit between the runs. Seats are the
// free cells nearest the road; barriers of one, two and four cells, a chest now and then and a base tower
// on some stages take others; the rest stay empty.
class BoardLayout {
  public:
    static BoardLayout Build(const BoardSpec& spec, const GeneratorKnobs& knobs, GeneratorRandom& random);

    MapConfig map;
    // Road cells in walking order; across a teleport the entrance is followed by the exit.
    std::vector<BoardCell> road;
    int teleportIn = -1;  // index in `road` of the teleport entrance, -1 without one
    BoardCell cave;
    int caveFacing = 2;
    BoardCell hero;
    // The seats (main Seat) in board order, row by row.
    std::vector<BoardCell> seats;
    // The hidden-tower quota of each pool.
    std::vector<int> towerPoolCountList;
    // The enemies' path: world points (x - 4, 5 - y, 0, w), w = 1 at the teleport entrance.
    std::vector<std::array<float, 4>> path;

    // Road cells within `radius` cells of a cell (centre to centre): how much of the road a tower there
    // sees.
    int RoadCoverage(BoardCell cell, float radius) const;
};
