/*
 * Generates one stage's board from a chapter, a stage, tuning knobs and a random source. Build
 * lays the road first, then blocks the cave and the hero, and gives what is left to seats and then
 * barriers, so earlier steps have first claim on the cells. A scratch grid records which cells are
 * taken while the map receives the final cell values; a step that uses a cell has to mark the grid
 * or a later one may reuse it. The random draws come from one sequence, so adding or moving one
 * changes the choices after it.
 */
#include "tools/generator/BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kCols = MapConfig::kCols;
constexpr int kRows = MapConfig::kRows;
// Top row of the two-by-two hero block, which also covers row 10. The road ends on the row just
// above it.
constexpr int kHeroRow = 9;
constexpr int kEndRow = 8;

// Free has to stay first: the grid is value-initialised, and zero must mean an unused cell.
enum class Use { Free, Road, Cave, Hero, Seat, Barrier };

struct Grid {
    std::array<std::array<Use, kCols>, kRows> use{};
    Use& At(BoardCell c) { return use[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)]; }
    Use At(BoardCell c) const { return use[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)]; }
    static bool Inside(BoardCell c) { return c.x >= 0 && c.y >= 0 && c.x < kCols && c.y < kRows; }
    // Tests the bounds before the lookup, as At does no checking. The barrier search relies on
    // this when it probes cells to the right of and below the board's edge.
    bool Free(BoardCell c) const { return Inside(c) && At(c) == Use::Free; }
};

// Distance in king's moves, so a diagonal neighbour is at 1: (2,3) to (4,4) gives max(2,1) = 2.
int Chebyshev(BoardCell a, BoardCell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

int NearestRoad(const std::vector<BoardCell>& road, BoardCell c) {
    // Larger than any distance on the board, and the result when the road is empty.
    int best = 99;
    for (const BoardCell& r : road)
        best = std::min(best, Chebyshev(r, c));
    return best;
}

// A run's end column: at least `minSpan` columns from `from`, chosen at random.
int RunTarget(int from, int minSpan, GeneratorRandom& random) {
    // Must not end up empty, as one entry is picked from it. On eight columns, column 3 with a
    // span of 3 offers 0, 6 and 7.
    std::vector<int> options;
    for (int x = 0; x < kCols; ++x)
        if (std::abs(x - from) >= minSpan) options.push_back(x);
    return random.Pick(options);
}

// Adds both end columns, and a single cell when they are equal. The exit test follows the push so
// that `to` is included.
void AddRun(std::vector<BoardCell>& road, int row, int from, int to) {
    const int step = to >= from ? 1 : -1;
    for (int x = from;; x += step) {
        road.push_back({x, row});
        if (x == to) break;
    }
}

MapPoint Point(MapMain main, int sub, int three = 0, int four = 0, int five = 0) {
    return MapPoint(main, sub, three, four, five);
}

}  // namespace

// Counts road cells whose centre lies within the radius, comparing squares to avoid a root. For
// 2.5 the limit is 6.25: an offset of (2,1) gives 5 and counts, (2,2) gives 8 and does not.
int BoardLayout::RoadCoverage(BoardCell cell, float radius) const {
    int n = 0;
    for (const BoardCell& r : road) {
        const float dx = static_cast<float>(r.x - cell.x);
        const float dy = static_cast<float>(r.y - cell.y);
        if (dx * dx + dy * dy <= radius * radius) ++n;
    }
    return n;
}

BoardLayout BoardLayout::Build(const BoardSpec& spec, const GeneratorKnobs& knobs, GeneratorRandom& random) {
    BoardLayout b;
    Grid grid;
    const int c = spec.chapter;
    const int s = spec.stage;

    // 1. The road's rows: long snakes early, shorter ones (and teleports) later.
    const double shortChance = knobs.shortRoadPerChapter * (c - 1) + 0.004 * (s - 1);
    // The first ten stages of chapter 1 are always long, and no chance is drawn for them. In
    // chapter 1 the stage term alone counts: stage 26 gives 0.004 * 25 = 0.1.
    const bool shortRoad = !(c == 1 && s <= 10) && random.Chance(shortChance);
    const std::vector<int>& rows = shortRoad ? random.Pick(knobs.shortRoads) : random.Pick(knobs.longRoads);
    const bool teleport = c >= knobs.teleportFromChapter &&
                          static_cast<int>(rows.size()) >= knobs.teleportMinRuns &&
                          random.Chance(knobs.teleportChance);
    // Index of the run whose end is the teleport entrance. Stopping at size - 2 guarantees a run
    // after it to come out on; -1 matches no run.
    const int teleportJoin = teleport ? random.Range(0, static_cast<int>(rows.size()) - 2) : -1;

    // 2. The cave and the road's start on row 1.
    int x = random.Range(0, kCols - 1);
    const int sideCave = random.Range(0, 5);  // one start in six beside row 1 at an edge
    // The start moves to the second column from the edge, which leaves the edge column for the
    // cave. In the other case the cave sits above the start, so the first road row cannot be row
    // 0.
    if (sideCave == 0 && (x <= 1 || x >= kCols - 2)) {
        x = x <= 1 ? 1 : kCols - 2;
        b.cave = {x == 1 ? 0 : kCols - 1, rows.front()};
        // The facing follows where the road lies from the cave: 6 to its right, 4 to its left, and
        // 2 below it.
        b.caveFacing = x == 1 ? 6 : 4;
    } else {
        b.cave = {x, rows.front() - 1};
        b.caveFacing = 2;
    }

    // 3. The hero and the road's end: the end on row 8 above one of the hero block's two columns.
    const int heroX = random.Range(0, kCols - 2);
    const int endX = heroX + random.Range(0, 1);
    b.hero = {heroX, kHeroRow};

    // 4. The runs.
    const int minSpan = shortRoad ? 2 : 3;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        const bool last = i + 1 == rows.size();
        // The last run has to meet the hero block, so it goes to endX whatever the span, even if
        // that is a single cell.
        const int to = last ? endX : RunTarget(x, minSpan, random);
        AddRun(b.road, row, x, to);
        if (last) {
            // Carries the road straight down to the end row; adds nothing when the last run is
            // already on it.
            for (int y = row + 1; y <= kEndRow; ++y)
                b.road.push_back({to, y});
            break;
        }
        if (static_cast<int>(i) == teleportJoin) {
            // Index of the cell just added. The next run's first cell is therefore teleportIn + 1,
            // which the map and path steps below depend on, so nothing may be pushed in between.
            b.teleportIn = static_cast<int>(b.road.size()) - 1;
            std::vector<int> exits;
            for (int e = 0; e < kCols; ++e)
                if (std::abs(e - to) >= 2) exits.push_back(e);
            x = random.Pick(exits);
        } else {
            // Fills only the rows between two runs, since the next run adds its own corner. From
            // row 1 to row 3 at column 6 this adds (6,2), and the run then starts at (6,3).
            for (int y = row + 1; y < rows[i + 1]; ++y)
                b.road.push_back({to, y});
            x = to;
        }
    }
    // From here on Free is false for road, cave and hero cells, which keeps seats and barriers off
    // them.
    for (const BoardCell& r : b.road)
        grid.At(r) = Use::Road;
    grid.At(b.cave) = Use::Cave;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            grid.At({heroX + dx, kHeroRow + dy}) = Use::Hero;

    // 5. Road cells: start, end, teleport ends, and the second prop's cell in the middle.
    for (const BoardCell& r : b.road)
        b.map.Cell(r.x, r.y) = Point(MapMain::Road, 0);
    b.map.Cell(b.road.front().x, b.road.front().y).sub = 1;
    b.map.Cell(b.road.back().x, b.road.back().y).sub = 2;
    if (b.teleportIn >= 0) {
        const BoardCell in = b.road[static_cast<std::size_t>(b.teleportIn)];
        const BoardCell out = b.road[static_cast<std::size_t>(b.teleportIn) + 1];
        b.map.Cell(in.x, in.y).sub = 4;
        b.map.Cell(out.x, out.y).sub = 5;
    }
    // Starts halfway and takes the first plain road cell, passing over teleport ends; 30 cells
    // start the search at index 15. The last cell is left out, and if none is plain the board has
    // no such prop.
    for (std::size_t i = b.road.size() / 2; i + 1 < b.road.size(); ++i) {
        MapPoint& cell = b.map.Cell(b.road[i].x, b.road[i].y);
        if (cell.sub == 0) {
            cell.sub = 3;
            break;
        }
    }
    b.map.Cell(b.cave.x, b.cave.y) = Point(MapMain::Cave, b.caveFacing);
    // The map names only the block's top left cell; the other three are held back by the grid
    // alone.
    b.map.Cell(heroX, kHeroRow) = Point(MapMain::Hero, heroX >= kCols / 2 ? 1 : 2);

    // 6. Seats: the free cells that see most of the road, next to it first.
    struct Candidate {
        BoardCell cell;
        int distance;
        int coverage;
    };
    std::vector<Candidate> candidates;
    for (int y = 0; y < kRows; ++y)
        for (int cx = 0; cx < kCols; ++cx) {
            const BoardCell cell{cx, y};
            if (!grid.Free(cell)) continue;
            const int d = NearestRoad(b.road, cell);
            if (d <= 2) candidates.push_back({cell, d, b.RoadCoverage(cell, 2.5f)});
        }
    // Stable, so cells equal in distance and coverage keep their row by row order and the same
    // input gives the same seats.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& o) {
        if (a.distance != o.distance) return a.distance < o.distance;
        return a.coverage > o.coverage;
    });
    // A wish, not a guarantee: a knob of 12 aims for 11 to 14 seats, and fewer are placed when the
    // candidates run out.
    const int seatTarget = knobs.seatTarget + random.Range(-1, 2);
    std::vector<BoardCell> seatCells;
    for (const Candidate& cand : candidates) {
        if (static_cast<int>(seatCells.size()) >= seatTarget) break;
        seatCells.push_back(cand.cell);
        grid.At(cand.cell) = Use::Seat;
    }

    // 7. A tower built at the start on some stages, on the seat that sees most of the road.
    const bool baseTower = !spec.towers.empty() && s >= knobs.baseTowerFrom &&
                           s % knobs.baseTowerEvery == knobs.baseTowerEvery / 2;
    // One past the last seat means no base tower, as no index in step 9 can equal it.
    std::size_t baseIndex = seatCells.size();
    if (baseTower) {
        int best = -1;
        for (std::size_t i = 0; i < seatCells.size(); ++i) {
            const int cov = b.RoadCoverage(seatCells[i], 2.5f);
            // Strictly greater, so the first of equal seats wins; starting from -1 lets even a
            // seat with no coverage be chosen.
            if (cov > best) {
                best = cov;
                baseIndex = i;
            }
        }
    }

    // 8. Barriers on the free cells left near the road: two-by-two blocks (from chapter 2), pairs and
    // singles, until the chapter's budget of cells is spent; a chest on every third stage.
    const int hpLevel = std::clamp(1 + (c - 1) * 2 + (s - 1) / 17, 1, 10);
    int budget = knobs.barrierCellsBase + knobs.barrierCellsPerChapter * (c - 1) + random.Range(-1, 1);
    const bool chest = s % knobs.chestEvery == 0;
    std::vector<BoardCell> pool1Cells;
    std::vector<BoardCell> pool2Cells;
    // Reads the grid at the time of the call, so cells taken by earlier barriers drop out of later
    // searches.
    auto freeNear = [&](BoardCell cell) { return grid.Free(cell) && NearestRoad(b.road, cell) <= 3; };
    // Lists the top left cells where a shape fits: 1 is a single cell, 2 a pair across, 3 a pair
    // down, 4 a square.
    auto anchors = [&](int shape) {
        std::vector<BoardCell> out;
        for (int y = 0; y < kRows; ++y)
            for (int cx = 0; cx < kCols; ++cx) {
                const BoardCell a{cx, y};
                bool ok = freeNear(a);
                if (shape == 2 || shape == 4) ok = ok && freeNear({cx + 1, y});
                if (shape == 3 || shape == 4) ok = ok && freeNear({cx, y + 1});
                if (shape == 4) ok = ok && freeNear({cx + 1, y + 1});
                if (ok) out.push_back(a);
            }
        return out;
    };
    // The anchor, first in the list, carries the shape and the barrier's values; the other cells
    // become Affiliate. Pool 0 means no hidden tower, and any other pool marks every cell of the
    // barrier.
    auto placeBarrier = [&](int shape, BoardCell a, int three, int four, int five, int pool) {
        std::vector<BoardCell> cells = {a};
        if (shape == 2 || shape == 4) cells.push_back({a.x + 1, a.y});
        if (shape == 3 || shape == 4) cells.push_back({a.x, a.y + 1});
        if (shape == 4) cells.push_back({a.x + 1, a.y + 1});
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const BoardCell cell = cells[i];
            grid.At(cell) = Use::Barrier;
            MapPoint& p = b.map.Cell(cell.x, cell.y);
            p = i == 0 ? Point(MapMain::Barrier, shape, three, four, five) : Point(MapMain::Affiliate, 1);
            if (pool > 0) {
                p.towerPoolIndex = pool;
                (pool == 1 ? pool1Cells : pool2Cells).push_back(cell);
            }
        }
    };
    // Placed before the barriers can use up the spots, and not charged to the budget. Its third
    // value of 1 sets it apart from barriers, which carry chapter * 100 + variant, such as 302.
    // Without a free spot the stage has no chest.
    if (chest) {
        std::vector<BoardCell> spots = anchors(1);
        if (!spots.empty()) placeBarrier(1, random.Pick(spots), 1, 6, std::max(1, hpLevel - 1), 0);
    }
    while (budget > 0) {
        std::vector<int> shapes = {1};
        // A shape is offered only when the budget covers its size, so the budget never drops below
        // zero here.
        if (budget >= 2) shapes.insert(shapes.end(), {2, 3});
        if (budget >= 4 && c >= 2) shapes.push_back(4);
        const int shape = random.Pick(shapes);
        std::vector<BoardCell> spots = anchors(shape);
        if (spots.empty()) {
            if (shape == 1) break;
            // No room for this larger shape, so the remaining budget shrinks to one single cell.
            // Each pass thus lowers the budget or leaves the loop, which makes it end.
            budget = std::min(budget, 1);
            continue;
        }
        const int size = shape == 4 ? 4 : shape == 1 ? 1 : 2;
        const int variant = random.Range(1, 3);
        const int energy = std::min(6, (shape == 4 ? 4 : shape == 1 ? 1 : 2) + random.Range(0, 1));
        const int pool = shape == 4 && c >= knobs.hiddenPool2FromChapter ? 2 : 1;
        // Larger barriers are tougher: at level 7 a pair gets 8 and a square 10, which is also the
        // cap.
        placeBarrier(shape, random.Pick(spots), c * 100 + variant, energy, std::min(10, hpLevel + (size - 1)),
                     pool);
        budget -= size;
    }

    // 9. Seats into the map; the base tower on its seat.
    for (std::size_t i = 0; i < seatCells.size(); ++i) {
        const BoardCell cell = seatCells[i];
        if (i == baseIndex) {
            const std::string& id = spec.towers.front();
            // Skips the id's first character and reads the rest as a number, so an id such as
            // "T12" gives 12.
            b.map.Cell(cell.x, cell.y) = Point(MapMain::BaseTower, std::atoi(id.c_str() + 1), 1);
        } else {
            b.map.Cell(cell.x, cell.y) = Point(MapMain::Seat, 1);
        }
    }
    // Collected after the base tower has replaced its seat, so that cell is not listed. The order
    // is row by row, not the ranking used to choose the seats.
    for (int y = 0; y < kRows; ++y)
        for (int cx = 0; cx < kCols; ++cx)
            if (b.map.Cell(cx, y).main == MapMain::Seat) b.seats.push_back({cx, y});

    // 10. Hidden towers: every barrier cell of a pool names the tower it would give; the quotas.
    auto hide = [&](const std::vector<BoardCell>& cells, int level) {
        for (const BoardCell& cell : cells) {
            MapPoint& p = b.map.Cell(cell.x, cell.y);
            // Drawn for each cell separately, so the cells of one barrier may name different
            // towers. With no towers to offer, the cell is taken out of its pool again.
            p.towerID = spec.towers.empty() ? "" : random.Pick(spec.towers);
            p.towerLv = level;
            if (p.towerID.empty()) p.towerPoolIndex = 0;
        }
    };
    hide(pool1Cells, 1);
    hide(pool2Cells, 2);
    if (!pool1Cells.empty() && !spec.towers.empty())
        b.towerPoolCountList.push_back(
            std::min<int>(knobs.hiddenPool1 + (c >= 3 ? 1 : 0), static_cast<int>(pool1Cells.size())));
    if (!pool2Cells.empty() && !spec.towers.empty()) {
        // The position in the list stands for the pool, so an absent first pool needs a 0 to keep
        // the second quota in second place.
        if (b.towerPoolCountList.empty()) b.towerPoolCountList.push_back(0);
        b.towerPoolCountList.push_back(1);
    }

    // 11. The path: the road's first and last cells, every corner, and the teleport's two ends.
    auto world = [](BoardCell cell, float w) {
        // Moves the origin to column 4, row 5 and turns y upwards: cell (0,8) becomes (-4,-3).
        return std::array<float, 4>{static_cast<float>(cell.x - 4), static_cast<float>(5 - cell.y), 0, w};
    };
    for (std::size_t i = 0; i < b.road.size(); ++i) {
        const bool first = i == 0;
        const bool lastCell = i + 1 == b.road.size();
        const bool in = static_cast<int>(i) == b.teleportIn;
        const bool out = b.teleportIn >= 0 && static_cast<int>(i) == b.teleportIn + 1;
        bool corner = false;
        if (!first && !lastCell && !in && !out) {
            // A corner is where the step into the cell differs from the step out of it: (5,1),
            // (6,1), (6,2) turns from (1,0) to (0,1). The ends are excluded above, so both
            // neighbours exist.
            const BoardCell p = b.road[i - 1], n = b.road[i + 1], here = b.road[i];
            corner = (here.x - p.x) != (n.x - here.x) || (here.y - p.y) != (n.y - here.y);
        }
        // Straight cells are left out, as the points around them already define the line. The
        // fourth value is 1 only at the teleport entrance.
        if (first || lastCell || in || out || corner) b.path.push_back(world(b.road[i], in ? 1.0f : 0.0f));
    }
    return b;
}
