/*
 * Loads each stage's config and tower plan into the content index, along with the expected
 * progress list, then checks that data and reports each broken rule as an asset, a field path and
 * a message. Load has to run before Check, because Check walks the index.stages that Load fills.
 * Check also looks up towers, enemy templates, enemy skills, sprites and the tuning asset in the
 * same index, so those must be in place by then. For each stage it runs the board, path, wave,
 * general and plan checks in turn. A failed rule seldom stops the others, so one run can report
 * many problems of a stage.
 */
#include "tools/checker/StageFamily.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/assets/AssetStore.h"
#include "foundation/startup/Global.h"
#include "tools/generator/ProgressModel.h"

namespace {

using content::Index;
using content::TwoDigits;

constexpr int kCols = MapConfig::kCols;
constexpr int kRows = MapConfig::kRows;

// A board position, x being the column and y the row, both from 0. The defaulted comparison orders
// by x and then y, and it also supplies the equality that the sets and maps keyed by Cell and the
// path walk rely on.
struct Cell {
    int x = 0, y = 0;
    auto operator<=>(const Cell&) const = default;
};

// Builds the field path of a cell for problem messages. Rows are named from 1 while columns count
// from 0, so x = 3, y = 0 gives "mapConfig.Row1[3]".
std::string CellPath(int x, int y) {
    return "mapConfig.Row" + std::to_string(y + 1) + "[" + std::to_string(x) + "]";
}

// True when the cells share a side: the column and row distances add up to 1. A diagonal neighbour
// gives 2 and the cell itself gives 0, so both fail.
bool Adjacent(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// The reward codes a stage's random clear rewards can draw.
bool StageRewardCode(const std::string& code) {
    // Built once, on the first call. A code has to match in full and in case, so "I0" or "i00" is
    // not found.
    static const std::set<std::string> codes = {"I00",  "I01",  "I02",  "I03",        "TTW0",
                                                "TTW1", "TTW2", "TTW3", "bp01",       "bp02",
                                                "bp03", "bp04", "bp05", "HeroPiece00"};
    return codes.count(code) > 0;
}

// Turns a facing digit into a one-cell step, laid out as on a number pad: 8 is up, 2 down, 4 left,
// 6 right. Rows grow downward, so up is y - 1. Any other digit gives no step, which leaves the
// caller on the cell it started from.
Cell Facing(int facing) {
    switch (facing) {
        case 2:
            return {0, 1};
        case 8:
            return {0, -1};
        case 4:
            return {-1, 0};
        case 6:
            return {1, 0};
        default:
            return {0, 0};
    }
}

}  // namespace

// Fills index.stages with one entry for each chapter and stage, even when an asset fails to load;
// the entry then holds a null config or plan, which Check tests for. The progress list is checked
// right here because nothing of it is kept in the index.
void StageFamily::Load(ContentIndex& index, ContentProblems& problems) {
    // The expected progress beside the stages: one entry a stage, in stage order, within the game's caps.
    const std::string progressName =
        std::string(ExpectedProgress::kBundle) + "/" + ExpectedProgress::kAssetName;
    if (auto progress =
            lf::AssetStore::Load<ExpectedProgress>(ExpectedProgress::kBundle, ExpectedProgress::kAssetName)) {
        // The progress file is claimed only once it has loaded, while the stage files below are
        // claimed whether they load or not.
        index.ClaimAsset(ExpectedProgress::kBundle, std::string(ExpectedProgress::kAssetName) + ".json");
        const std::size_t count =
            static_cast<std::size_t>(Global::maxChapterCount * Global::StageCountEachChapter);
        if (progress->stages.size() != count)
            problems.Add(progressName, "stages",
                         "holds " + std::to_string(progress->stages.size()) +
                             " entries, not one for each of the " + std::to_string(count) + " stages");
        // Both bounds are needed: a short list ends at its own size, and surplus entries past
        // count have no stage to be compared with. The wrong size itself is already reported
        // above.
        for (std::size_t k = 0; k < progress->stages.size() && k < count; ++k) {
            const ExpectedProgress::Stage& e = progress->stages[k];
            // The position alone decides which stage an entry must describe. Entry 0 is stage 1-1,
            // and the entry at index StageCountEachChapter is 2-1, because the division gives 1
            // and the remainder 0 before 1 is added to each.
            const int c = static_cast<int>(k) / Global::StageCountEachChapter + 1;
            const int s = static_cast<int>(k) % Global::StageCountEachChapter + 1;
            const std::string path = "stages[" + std::to_string(k) + "]";
            if (e.chapter != c || e.stage != s)
                problems.Add(progressName, path,
                             "is not the entry of stage " + std::to_string(c) + "-" + std::to_string(s));
            if (e.heroLevel < 1 || e.heroLevel > Global::MaxHeroLevel || e.heroStar < 1 ||
                e.heroStar > Global::MaxHeroStar)
                problems.Add(progressName, path, "has a hero level or star outside the game's caps");
            if (e.towers.empty()) problems.Add(progressName, path, "unlocks no tower");
            // Level 0 is accepted, and so is the cap itself.
            for (const ExpectedProgress::Talent& t : e.talents)
                if (t.level < 0 || t.level > Global::MaxTalentWallLevel)
                    problems.Add(progressName, path, "has the talent " + t.id + " outside the wall's levels");
        }
    } else {
        problems.Add(progressName, "",
                     "the expected progress of the stages does not exist (run the generator)");
    }
    // Chapters form the outer loop, so index.stages has the same order that the progress entries
    // are held to.
    for (int c = 1; c <= Global::maxChapterCount; ++c) {
        for (int s = 1; s <= Global::StageCountEachChapter; ++s) {
            ContentIndex::Stage stage;
            stage.chapter = c;
            stage.stage = s;
            stage.bundle = "ABStage/Chapter" + TwoDigits(c) + "/Stage" + TwoDigits(s);
            stage.name = TwoDigits(c) + "_" + TwoDigits(s);
            // A null result is kept in the entry: Check skips a stage without a config, and skips
            // only the plan check when just the plan is null.
            stage.config = lf::AssetStore::Load<StageConfig>(stage.bundle, stage.name);
            stage.plan = lf::AssetStore::Load<StageAutoTower>(stage.bundle, "AutoPlant");
            index.ClaimAsset(stage.bundle, stage.name + ".json");
            index.ClaimAsset(stage.bundle, "AutoPlant.json");
            // The move comes last because the claims above still read the bundle and name from
            // this entry.
            index.stages.push_back(std::move(stage));
        }
    }
}

// Runs the checks stage by stage. The board check and the path check are independent: a broken map
// does not keep its paths from being walked, so one mistake in the map may show up in both.
void StageFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    // The seat tile is shared by the stages, so it is looked up once, before the loop.
    if (!index.HasSprite("ABAtlas/Tiles", "line"))
        problems.Add("ABAtlas/Tiles/line", "", "the seat tile does not exist");
    for (const ContentIndex::Stage& stage : index.stages) {
        if (!stage.config) continue;  // the store has reported it
        CheckBoard(index, stage, problems);
        // CheckPath knows only the config and returns bare field and message pairs; the stage's
        // location is added here.
        for (const auto& [field, message] : CheckPath(*stage.config))
            problems.Add(stage.Location(), field, message);
        CheckWaves(index, stage, problems);
        CheckStage(index, stage, problems);
        // CheckPlan dereferences both the plan and the config. The config is known to be there
        // from the test at the top of the loop, the plan only from this one.
        if (stage.plan) CheckPlan(index, stage, problems);
    }
}

// Checks the map in two stages: one pass over the cells tests each cell by its kind and gathers
// counts, then the rules about the whole board are tested on those counts.
void StageFamily::CheckBoard(const ContentIndex& index, const ContentIndex::Stage& stage,
                             ContentProblems& problems) const {
    const StageConfig& config = *stage.config;
    const MapConfig& map = config.mapConfig;
    const std::string asset = stage.Location();
    // May be null when the tuning asset is absent; the barrier HP and energy ranges are then not
    // tested, since their limits come from its lists.
    const GlobalConfig* g = index.global.get();
    std::vector<Cell> caves, heroes;
    int starts = 0, ends = 0, props = 0, tpIn = 0, tpOut = 0, chests = 0;
    // Starting values for a running maximum and minimum. The 99 only has to lie above the levels
    // in use so that the first chest replaces it, and it is compared only when the board has a
    // chest.
    int bestEnergy = 0, chestEnergy = 99;
    std::map<Cell, int> covered;  // affiliate cells and how many barriers cover them
    // Barrier cells counted by pool number, from 1 as the cells name them; the quota check at the
    // end reads it.
    std::map<int, int> poolCells;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
            const MapPoint& p = map.Cell(x, y);
            const std::string at = CellPath(x, y);
            if (p.hasTowerAward)
                problems.Add(asset, at + ".hasTowerAward", "is set by the battle, never by the map");
            // Pool 0 means that the cell hides no tower, and the tower id and level are then not
            // looked at. Other numbers count from 1: with two entries in towerPoolCountList, 1 and
            // 2 are valid and 3 is reported. Only cells with a valid pool are counted towards its
            // quota.
            if (p.towerPoolIndex != 0) {
                if (p.main != MapMain::Barrier && p.main != MapMain::Affiliate)
                    problems.Add(asset, at + ".towerPoolIndex", "only barrier cells hide towers");
                else if (p.towerPoolIndex < 0 ||
                         p.towerPoolIndex > static_cast<int>(config.towerPoolCountList.size()))
                    problems.Add(asset, at + ".towerPoolIndex", "names a pool that towerPoolCountList lacks");
                else
                    ++poolCells[p.towerPoolIndex];
                if (!index.towers.count(p.towerID))
                    problems.Add(asset, at + ".towerID", "hidden tower \"" + p.towerID + "\" has no Config");
                if (p.towerLv < 1 || p.towerLv > 3)
                    problems.Add(asset, at + ".towerLv", "is not a tower level (1-3)");
            }
            switch (p.main) {
                case MapMain::Cave:
                    caves.push_back({x, y});
                    if (p.sub != 2 && p.sub != 4 && p.sub != 6 && p.sub != 8)
                        problems.Add(asset, at + ".sub", "a cave faces 2, 4, 6 or 8");
                    break;
                // The Hero cell is the top left corner of a 2 x 2 block; the other three cells are
                // tested after the pass.
                case MapMain::Hero:
                    heroes.push_back({x, y});
                    break;
                // Sub tells the road kinds apart: 1 start, 2 end, 3 bomb prop, 4 teleport
                // entrance, 5 teleport exit, and 0 for plain road, which is not counted. The
                // totals are judged after the pass.
                case MapMain::Road:
                    if (p.sub == 1) ++starts;
                    if (p.sub == 2) ++ends;
                    if (p.sub == 3) ++props;
                    if (p.sub == 4) ++tpIn;
                    if (p.sub == 5) ++tpOut;
                    if (p.sub < 0 || p.sub > 5) problems.Add(asset, at + ".sub", "is not a road kind (0-5)");
                    break;
                case MapMain::Barrier: {
                    if (p.sub < 1 || p.sub > 4) {
                        problems.Add(asset, at + ".sub", "is not a barrier shape (1-4)");
                        // Leaves the whole case: without a valid shape there are no covered cells
                        // to work out and no picture name to build, and the cell counts neither as
                        // a chest nor as a plain barrier.
                        break;
                    }
                    // The cells a barrier takes beyond its own: shape 1 none, shape 2 the one to
                    // the right, shape 3 the one below, shape 4 both of these and the diagonal
                    // one, making a 2 x 2 block.
                    std::vector<Cell> cells;
                    if (p.sub == 2 || p.sub == 4) cells.push_back({x + 1, y});
                    if (p.sub == 3 || p.sub == 4) cells.push_back({x, y + 1});
                    if (p.sub == 4) cells.push_back({x + 1, y + 1});
                    for (const Cell& c : cells) {
                        // Only the right and bottom edges need a test, because a barrier never
                        // extends to the left or upward.
                        if (c.x >= kCols || c.y >= kRows) {
                            problems.Add(asset, at + ".sub", "the barrier reaches outside the board");
                        } else {
                            ++covered[c];
                            if (map.Cell(c.x, c.y).main != MapMain::Affiliate)
                                problems.Add(asset, CellPath(c.x, c.y) + ".main",
                                             "a barrier covers it: it must be Affiliate (4)");
                        }
                    }
                    if (g) {
                        // HP and energy levels count from 1, so the size of the list is itself the
                        // highest valid level.
                        if (p.MapFive < 1 || p.MapFive > static_cast<int>(g->BarrierHpList.size()))
                            problems.Add(asset, at + ".MapFive",
                                         "barrier HP level " + std::to_string(p.MapFive) +
                                             " is outside BarrierHpList (" +
                                             std::to_string(g->BarrierHpList.size()) + ")");
                        if (p.MapFour < 1 || p.MapFour > static_cast<int>(g->EnergyList.size()))
                            problems.Add(asset, at + ".MapFour",
                                         "energy level " + std::to_string(p.MapFour) +
                                             " is outside EnergyList (" +
                                             std::to_string(g->EnergyList.size()) + ")");
                    }
                    // A MapThree of 1 marks a chest. Chests keep the lowest energy level seen and
                    // plain barriers the highest, so that the two can be compared once the pass is
                    // over.
                    if (p.MapThree == 1) {
                        ++chests;
                        chestEnergy = std::min(chestEnergy, p.MapFour);
                        if (p.sub != 1) problems.Add(asset, at + ".sub", "a chest takes one cell");
                    } else {
                        bestEnergy = std::max(bestEnergy, p.MapFour);
                    }
                    char digits[16];
                    // The clamp keeps the number to four digits, which fits the buffer and the
                    // picture's name. MapThree 305 on shape 2 gives the bundle "ABMap/Chapter03",
                    // from 305 / 100, and the picture "Obs_2_0305". A value out of range ends in a
                    // picture name built from the clamped number.
                    std::snprintf(digits, sizeof digits, "%04d", std::clamp(p.MapThree, 0, 9999));
                    const std::string bundle =
                        "ABMap/Chapter" + TwoDigits(std::clamp(p.MapThree, 0, 9999) / 100);
                    const std::string picture = "Obs_" + std::to_string(p.sub) + "_" + digits;
                    if (!index.HasSprite(bundle, picture))
                        problems.Add(asset, at + ".MapThree",
                                     "barrier picture " + bundle + "/" + picture + " does not exist");
                    break;
                }
                // Here sub is the number in the tower's id, so sub 7 means tower "T7", and
                // MapThree is its level.
                case MapMain::BaseTower: {
                    const std::string id = "T" + std::to_string(p.sub);
                    if (!index.towers.count(id))
                        problems.Add(asset, at + ".sub", "base tower \"" + id + "\" has no Config");
                    if (p.MapThree < 1 || p.MapThree > 3)
                        problems.Add(asset, at + ".MapThree", "is not a tower level (1-3)");
                    break;
                }
                default:
                    break;
            }
        }
    }
    // Looking up a cell that no barrier covers adds it to the map with 0, so this one test catches
    // both a stray Affiliate cell (0) and one under two barriers (2).
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x)
            if (map.Cell(x, y).main == MapMain::Affiliate && covered[{x, y}] != 1)
                problems.Add(asset, CellPath(x, y) + ".main",
                             "an Affiliate cell belongs to exactly one barrier");
    if (caves.size() != 1)
        problems.Add(asset, "mapConfig", "has " + std::to_string(caves.size()) + " caves, needs one");
    if (heroes.size() != 1)
        problems.Add(asset, "mapConfig", "has " + std::to_string(heroes.size()) + " hero cells, needs one");
    // The block is tested only when its corner is unambiguous; no hero cell, or several, has just
    // been reported.
    if (heroes.size() == 1) {
        const Cell h = heroes.front();
        if (h.x + 1 >= kCols || h.y + 1 >= kRows)
            problems.Add(asset, CellPath(h.x, h.y), "the hero's 2 x 2 block reaches outside the board");
        else
            for (const Cell c : {Cell{h.x + 1, h.y}, Cell{h.x, h.y + 1}, Cell{h.x + 1, h.y + 1}})
                if (map.Cell(c.x, c.y).main != MapMain::None)
                    problems.Add(asset, CellPath(c.x, c.y), "the hero stands here: the cell must be empty");
    }
    if (starts != 1)
        problems.Add(asset, "mapConfig", "has " + std::to_string(starts) + " road starts, needs one");
    if (ends != 1) problems.Add(asset, "mapConfig", "has " + std::to_string(ends) + " road ends, needs one");
    if (props != 1)
        problems.Add(asset, "mapConfig",
                     "has " + std::to_string(props) + " cells of the bomb prop (road sub 3), needs one");
    // Passes with no teleport at all or with one entrance and one exit. One entrance without an
    // exit, or two of each, is reported.
    if (tpIn != tpOut || tpIn > 1) problems.Add(asset, "mapConfig", "teleport ends come as one pair at most");
    if (chests > 2)
        problems.Add(asset, "mapConfig",
                     "has " + std::to_string(chests) + " chests; chests are few (2 at most)");
    // The poorest chest is held against the richest plain barrier by energy level. A chest of
    // level 3 beside a plain barrier of level 4 is reported; equal levels pass.
    if (chests > 0 && chestEnergy < bestEnergy)
        problems.Add(asset, "mapConfig", "a chest gives less energy than a plain barrier");
    // Entry p is the quota of pool p + 1. A quota equal to the pool's cell count passes; a quota
    // of 3 for a pool of 2 cells is reported, and a pool that no cell names can only have quota 0.
    for (std::size_t p = 0; p < config.towerPoolCountList.size(); ++p) {
        const int quota = config.towerPoolCountList[p];
        if (quota < 0 || quota > poolCells[static_cast<int>(p) + 1])
            problems.Add(asset, Index("towerPoolCountList", p),
                         "quota " + std::to_string(quota) + " exceeds the " +
                             std::to_string(poolCells[static_cast<int>(p) + 1]) + " barrier cells of pool " +
                             std::to_string(p + 1));
    }
}

// Walks each path over the map and returns the problems as field and message pairs, an empty list
// meaning none. It needs nothing but the config: the road cells, the cave and the hero are first
// collected from the map, then each path is turned into cells and followed step by step.
std::vector<std::pair<std::string, std::string>> StageFamily::CheckPath(const StageConfig& config) {
    std::vector<std::pair<std::string, std::string>> out;
    const MapConfig& map = config.mapConfig;
    std::set<Cell> road;
    // The value -1 stands for not found. Without a cave the expected start stays at (-1, -1),
    // which no board cell equals, so the start is reported; without a hero the end test below
    // fails by its hero.x check.
    Cell cave{-1, -1}, hero{-1, -1};
    int facing = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) {
            const MapPoint& p = map.Cell(x, y);
            if (p.main == MapMain::Road) road.insert({x, y});
            if (p.main == MapMain::Cave) cave = {x, y}, facing = p.sub;
            if (p.main == MapMain::Hero) hero = {x, y};
        }
    if (config.pathList.empty()) {
        out.push_back({"pathList", "is empty"});
        return out;
    }
    for (std::size_t k = 0; k < config.pathList.size(); ++k) {
        const std::string list = Index("pathList", k) + ".PointArray";
        const auto& points = config.pathList[k].PointArray;
        std::vector<Cell> cells;
        // An empty path counts as not ok, so the front and back of its cell list are never read.
        bool ok = !points.empty();
        if (points.empty()) out.push_back({list, "is empty"});
        for (std::size_t i = 0; i < points.size() && ok; ++i) {
            // Path points are centred on the board and their y grows upward, while cells count
            // from the top left. Point (-4, 5) becomes cell (0, 0), and point (0, 0) becomes cell
            // (4, 5).
            const float px = points[i][0] + 4, py = 5 - points[i][1];
            const Cell c{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
            // Rounding alone would accept any nearby point, so the distance to the rounded cell is
            // tested too. An x of 0.5 gives 4.5, rounds to 5 and is rejected for being 0.5 off.
            if (std::fabs(px - c.x) > 1e-4f || std::fabs(py - c.y) > 1e-4f || c.x < 0 || c.y < 0 ||
                c.x >= kCols || c.y >= kRows) {
                out.push_back({Index(list, i), "is not a board cell"});
                ok = false;
            } else if (points[i][3] != 0 && points[i][3] != 1) {
                out.push_back({Index(list, i), "w is neither 0 nor 1 (1 marks a teleport entrance)"});
                ok = false;
            }
            cells.push_back(c);
        }
        // A path with a bad point is dropped after its first problem, since the tests below look
        // up its cells on the map and need them all on the board.
        if (!ok) continue;
        const MapPoint& first = map.Cell(cells.front().x, cells.front().y);
        if (first.main != MapMain::Road || first.sub != 1)
            out.push_back({Index(list, 0), "the path starts off the road's start"});
        // The cell in front of the cave: a cave at (2, 3) facing 6 expects the path to start at
        // (3, 3).
        const Cell out1{cave.x + Facing(facing).x, cave.y + Facing(facing).y};
        if (!(cells.front() == out1))
            out.push_back({Index(list, 0), "the path does not start where the cave faces"});
        std::set<Cell> walked;
        // The start goes in by hand because each step below adds only the cells after its first
        // point.
        walked.insert(cells.front());
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            const Cell a = cells[i], b = cells[i + 1];
            // The w of a step's first point decides how the step is made: 1 jumps straight to the
            // next point, 0 walks there. A jump adds only its landing cell, as the cells between
            // are not walked, and then skips the tests for straight steps.
            if (points[i][3] == 1) {
                if (map.Cell(a.x, a.y).sub != 4 || map.Cell(a.x, a.y).main != MapMain::Road)
                    out.push_back({Index(list, i), "the path jumps where there is no teleport entrance"});
                if (map.Cell(b.x, b.y).sub != 5 || map.Cell(b.x, b.y).main != MapMain::Road)
                    out.push_back({Index(list, i + 1), "a teleport leads to no teleport exit"});
                walked.insert(b);
                continue;
            }
            if (map.Cell(a.x, a.y).main == MapMain::Road && map.Cell(a.x, a.y).sub == 4)
                out.push_back({Index(list, i), "the path walks on from a teleport entrance (w must be 1)"});
            if (a.x != b.x && a.y != b.y) {
                out.push_back({Index(list, i + 1), "the path leaves the grid's lines (a diagonal step)"});
                continue;
            }
            // The sign of each difference, giving a step of one cell. The diagonal test has made
            // sure that at most one of the two is not 0: from (2, 5) to (2, 3) gives dx 0, dy -1
            // and visits (2, 4) and (2, 3).
            const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
            // Reaches b exactly because the step follows a grid line. Two equal points in a row
            // make the loop end before it begins.
            for (Cell c = a; !(c == b);) {
                c = {c.x + dx, c.y + dy};
                if (!road.count(c)) {
                    out.push_back({Index(list, i + 1), "the path crosses a cell that is not road (column " +
                                                           std::to_string(c.x) + ", row " +
                                                           std::to_string(c.y) + ")"});
                    // One problem for a step is enough. The cells after the gap are not added to
                    // walked, so the count of road cells at the end may come out short as well.
                    break;
                }
                // The insert fails when the cell was visited before, which catches both a crossing
                // and a path that turns back on itself.
                if (!walked.insert(c).second)
                    out.push_back({Index(list, i + 1), "the path walks a road cell twice"});
            }
        }
        const Cell last = cells.back();
        const MapPoint& end = map.Cell(last.x, last.y);
        if (end.main != MapMain::Road || end.sub != 2)
            out.push_back({Index(list, cells.size() - 1), "the path ends off the road's end"});
        // The hero takes a 2 x 2 block from its corner cell, so the path may end beside any of the
        // four cells, but not diagonally off a corner.
        const bool atBase =
            hero.x >= 0 && (Adjacent(last, hero) || Adjacent(last, {hero.x + 1, hero.y}) ||
                            Adjacent(last, {hero.x, hero.y + 1}) || Adjacent(last, {hero.x + 1, hero.y + 1}));
        if (!atBase) out.push_back({Index(list, cells.size() - 1), "the path does not end beside the hero"});
        // Only the first path has to cover the whole road; later ones may use part of it. The sets
        // are compared cell by cell, so equal sizes alone would not pass.
        if (k == 0 && walked != road)
            out.push_back({list, "walks " + std::to_string(walked.size()) + " of the " +
                                     std::to_string(road.size()) + " road cells"});
    }
    return out;
}

// Checks the enemies of a stage. One set of rules serves both the wave entries and the units of
// deriveConfig; the order, repeat and boss placement rules belong to the waves alone.
void StageFamily::CheckWaves(const ContentIndex& index, const ContentIndex::Stage& stage,
                             ContentProblems& problems) const {
    const StageConfig& config = *stage.config;
    const std::string asset = stage.Location();
    // Also false when the tuning asset is not loaded, as there are no flags to ask then.
    const bool bossStage = index.global && index.global->IsBossStage(stage.chapter, stage.stage);
    if (config.eConfigList.empty()) problems.Add(asset, "eConfigList", "has no wave");
    auto entryRules = [&](const EnemyConfig& e, const std::string& at, bool derived) {
        if (e.KindId.empty()) {
            problems.Add(asset, at + ".KindId", "is empty: the entry spawns nothing");
            // With no kind there is nothing for the other fields to describe, so the entry gives
            // this one problem.
            return;
        }
        auto prefab = index.enemyPrefabs.find(e.KindId);
        if (prefab == index.enemyPrefabs.end())
            problems.Add(asset, at + ".KindId", "enemy kind \"" + e.KindId + "\" has no template");
        if (e.gourpCount < 1) problems.Add(asset, at + ".gourpCount", "is below 1");
        if (e.gourpInterval < 0) problems.Add(asset, at + ".gourpInterval", "is below 0");
        if (!(e.hp > 0)) problems.Add(asset, at + ".hp", "is not above 0");
        if (!(e.moveSpeed > 0)) problems.Add(asset, at + ".moveSpeed", "is not above 0");
        if (!(e.scale > 0)) problems.Add(asset, at + ".scale", "is not above 0");
        if (e.Escape < 0) problems.Add(asset, at + ".Escape", "is below 0");
        // Paths are named from 1: usePathIndex 1 is pathList[0], and the size of the list is the
        // last valid value.
        if (e.usePathIndex < 1 || e.usePathIndex > static_cast<int>(config.pathList.size()))
            problems.Add(asset, at + ".usePathIndex", "names no path of pathList");
        if (e.skinID != "1" && e.skinID != "2")
            problems.Add(asset, at + ".skinID", "is not a skin of the kind (1 or 2)");
        if (e.isBoss && derived) problems.Add(asset, at + ".isBoss", "a derived unit is never the boss");
        // Puts both skill slots through the same tests, each with its own field names for the
        // message. An empty id means an unused slot and is no problem.
        for (const auto& [idField, lvField, id, lv] :
             {std::tuple<const char*, const char*, const std::string*, int>{".skl1ID", ".skl1Lv", &e.skl1ID,
                                                                            e.skl1Lv},
              {".skl2ID", ".skl2Lv", &e.skl2ID, e.skl2Lv}}) {
            if (id->empty()) continue;
            auto skill = index.enemySkills.find(*id);
            if (skill == index.enemySkills.end()) {
                problems.Add(asset, at + idField, "enemy skill \"" + *id + "\" does not exist");
                continue;
            }
            // Skill levels count from 1 up to the number of entries in the skill's lists.
            if (lv < 1 || lv > skill->second->LevelCount())
                problems.Add(asset, at + lvField,
                             "level " + std::to_string(lv) + " has no entry in " + *id + "'s lists by level");
            // The class is known only when the kind has a template; a missing one is already
            // reported above.
            if (prefab != index.enemyPrefabs.end()) {
                if (*id == "ES1010" && prefab->second->enemyClass != "EnemyTurtle")
                    problems.Add(asset, at + idField, "the shell (ES1010) is only for EnemyTurtle kinds");
                if (*id == "ES1007" && prefab->second->enemyClass != "EnemyReborner")
                    problems.Add(asset, at + idField, "rebirth (ES1007) is only for EnemyReborner kinds");
            }
        }
        // The other half of the rebirth rule: ES1007 needs this class, and this class needs ES1007
        // in one of its two slots. The shell rule runs one way only, so an EnemyTurtle without
        // ES1010 passes.
        if (prefab != index.enemyPrefabs.end() && prefab->second->enemyClass == "EnemyReborner" &&
            e.skl1ID != "ES1007" && e.skl2ID != "ES1007")
            problems.Add(asset, at + ".skl1ID", "an EnemyReborner kind carries ES1007");
        if (!e.deriveInstanceID.empty() && !config.deriveConfig.GetConfigWithId(e.deriveInstanceID))
            problems.Add(asset, at + ".deriveInstanceID",
                         "\"" + e.deriveInstanceID + "\" is no entry of deriveConfig");
    };
    // Counted over all waves, so that a second boss is noticed wherever it stands.
    int bosses = 0;
    for (std::size_t w = 0; w < config.eConfigList.size(); ++w) {
        const EnemyConfigHolder& wave = config.eConfigList[w];
        const std::string at = Index("eConfigList", w);
        if (wave.ECData.empty()) problems.Add(asset, at + ".ECData", "the wave has no entry");
        if (wave.finalTime < wave.beginTime) problems.Add(asset, at + ".finalTime", "is before beginTime");
        // Made anew for each wave: an InstanceId may come back in another wave but not in the same
        // one.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < wave.ECData.size(); ++i) {
            const EnemyConfig& e = wave.ECData[i];
            const std::string entry = at + Index(".ECData", i);
            entryRules(e, entry, false);
            if (!ids.insert(e.InstanceId).second)
                problems.Add(asset, entry + ".InstanceId", "is repeated in the wave");
            // Each entry is compared only with the one before it, and equal times pass. Times of
            // 1, 3, 2, 2.5 give one problem, at the 2.
            if (i > 0 && e.Time < wave.ECData[i - 1].Time)
                problems.Add(asset, entry + ".Time", "entries go in ascending Time");
            if (e.isBoss) {
                ++bosses;
                if (!bossStage)
                    problems.Add(asset, entry + ".isBoss",
                                 "the tuning asset's boss flags give this stage no boss");
                else if (w + 1 != config.eConfigList.size())
                    problems.Add(asset, entry + ".isBoss", "the boss walks in the last wave");
                // Both ends of the range and the final comparison come from separate BossIds
                // calls, so it has to hand out the same container each time.
                if (std::find(ContentIndex::BossIds().begin(), ContentIndex::BossIds().end(), e.KindId) ==
                    ContentIndex::BossIds().end())
                    problems.Add(asset, entry + ".KindId",
                                 "\"" + e.KindId + "\" is not one of the ten bosses");
                if (e.skinID != "2")
                    problems.Add(asset, entry + ".skinID",
                                 "a boss wears skin 2, which the archive records as met");
            }
        }
    }
    // Tests only the number, so none and two are both reported; a boss outside the last wave is
    // caught at its entry above.
    if (bossStage && bosses != 1)
        problems.Add(asset, "eConfigList",
                     "a boss stage (the tuning asset's flag) has one boss in its last wave");
    // The flag marks these as derived, which makes isBoss a problem in itself.
    for (std::size_t i = 0; i < config.deriveConfig.ECData.size(); ++i)
        entryRules(config.deriveConfig.ECData[i], Index("deriveConfig.ECData", i), true);
}

// Checks the fields outside the map, the paths and the waves: offered towers, starting values,
// rewards, guides, pictures and the list of needed bundles.
void StageFamily::CheckStage(const ContentIndex& index, const ContentIndex::Stage& stage,
                             ContentProblems& problems) const {
    const StageConfig& config = *stage.config;
    const std::string asset = stage.Location();
    if (config.towerIDList.empty()) problems.Add(asset, "towerIDList", "the stage offers no tower");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < config.towerIDList.size(); ++i) {
        const std::string& id = config.towerIDList[i];
        // The template is looked up only for a tower that has a Config, so an unknown id gives one
        // problem and not two.
        if (!index.towers.count(id))
            problems.Add(asset, Index("towerIDList", i), "tower \"" + id + "\" has no Config");
        else if (!index.HasTemplate("ABPrefab/Tower/" + id, "TowerPrefab"))
            problems.Add(asset, Index("towerIDList", i), "tower \"" + id + "\" has no template");
        // With a start position of 0, rfind can match only at the beginning, so this tests for the
        // prefix "HS" without searching the rest of the id.
        if (id.rfind("HS", 0) == 0)
            problems.Add(asset, Index("towerIDList", i), "the hero's skills add their own towers");
        if (!seen.insert(id).second)
            problems.Add(asset, Index("towerIDList", i), "\"" + id + "\" is offered twice");
    }
    // An empty towerShow is allowed and means that there is nothing to look up.
    if (!config.towerShow.empty() && std::find(config.towerIDList.begin(), config.towerIDList.end(),
                                               config.towerShow) == config.towerIDList.end())
        problems.Add(asset, "towerShow", "\"" + config.towerShow + "\" is not one of the stage's towers");
    if (config.InitEnergy <= 0) problems.Add(asset, "InitEnergy", "is not above 0");
    if (config.HiddenFighting <= 0) problems.Add(asset, "HiddenFighting", "is not above 0");
    if (config.clearStageGold < 0) problems.Add(asset, "clearStageGold", "is below 0");
    // The negated comparison also rejects a NaN, which "factor <= 0" would let through.
    for (const auto& [field, factor] : {std::pair<const char*, float>{"enemyHp", config.enemyHp},
                                        {"barrierHp", config.barrierHp},
                                        {"enemyHpChallenge", config.enemyHpChallenge},
                                        {"barrierHpChallenge", config.barrierHpChallenge}})
        if (!(factor > 0)) problems.Add(asset, field, "is not above 0");
    if (config.bprFirstPass.resourceType == BattlePassType::none)
        problems.Add(asset, "bprFirstPass.resourceType", "names no battle pass");
    if (config.randomRewardList.empty()) problems.Add(asset, "randomRewardList", "is empty");
    for (std::size_t i = 0; i < config.randomRewardList.size(); ++i) {
        const SingleRandomData& r = config.randomRewardList[i];
        const std::string at = Index("randomRewardList", i);
        if (!StageRewardCode(r.RandomType))
            problems.Add(asset, at + ".RandomType",
                         "\"" + r.RandomType + "\" is no code a stage reward can draw");
        // A fixed amount, with MinValue equal to MaxValue, is valid, and so is 0.
        if (r.MinValue > r.MaxValue || r.MinValue < 0)
            problems.Add(asset, at + ".MinValue", "the amounts run from 0 or more up to MaxValue");
        if (r.Weight <= 0) problems.Add(asset, at + ".Weight", "is not above 0");
    }
    if (config.useGuideReward) {
        // The three lists run side by side, one place for each card, so each of them needs four
        // entries.
        if (config.guideRewardTypeList.size() != 4 || config.guideRewardIDList.size() != 4 ||
            config.guideRewardCountList.size() != 4)
            problems.Add(asset, "guideRewardTypeList",
                         "the guide rewards are four: the victory shows four cards");
        for (std::size_t i = 0; i < config.guideRewardTypeList.size(); ++i) {
            const AwardType type = config.guideRewardTypeList[i];
            if (type == AwardType::None)
                problems.Add(asset, Index("guideRewardTypeList", i), "names no reward");
            // The size test stays necessary because the loop also runs when the lists differ in
            // length, which is reported just above.
            if (type == AwardType::Prop && i < config.guideRewardIDList.size()) {
                const std::string& id = config.guideRewardIDList[i];
                // The empty test comes first because back() must not be called on an empty string.
                if (id.empty() || id.back() < '1' || id.back() > '3')
                    problems.Add(asset, Index("guideRewardIDList", i),
                                 "a prop's id ends with its digit (1-3)");
            }
        }
    }
    for (const auto& [field, guide] :
         {std::pair<const char*, const std::string*>{"gDataName", &config.gDataName},
          {"gEndDataName", &config.gEndDataName}})
        if (!guide->empty() && !lf::AssetStore::Exists("ABConfig/Guide", *guide))
            problems.Add(asset, field, "guide \"" + *guide + "\" does not exist");

    // The look: the theme's pictures and atlas, the stage's road.
    const std::string& theme = config.ThemeABName;
    int number = 0;
    // The scan reads the number but is lenient about how it is written and about what follows it,
    // so the name is rebuilt and compared in full. "ABMap/Theme5" scans as 5 yet differs from
    // "ABMap/Theme05" and is reported.
    if (std::sscanf(theme.c_str(), "ABMap/Theme%d", &number) != 1 || number < 1 || number > 20 ||
        theme != "ABMap/Theme" + TwoDigits(number)) {
        problems.Add(asset, "ThemeABName", "\"" + theme + "\" is not ABMap/Theme01 to ABMap/Theme20");
    } else {
        // Reached only with a valid theme name; otherwise each of these sprites would be reported
        // missing too.
        for (const char* sprite :
             {"BG", "Entry", "Entry2", "EntryDown", "EntryHor", "EntryUp", "TPIn", "TPOut", "Stack"})
            if (!index.HasSprite(theme, sprite))
                problems.Add(asset, "ThemeABName", theme + " has no sprite \"" + sprite + "\"");
    }
    // The road picture's bundle follows from the chapter and stage numbers, not from a field of
    // the config, so its problem names no field.
    const std::string road = "ABStage/Road" + TwoDigits(stage.chapter) + "/Stage" + TwoDigits(stage.stage);
    if (!index.HasSprite(road, "Road"))
        problems.Add(asset, "", "the road picture " + road + "/Road does not exist");

    // The bundles the stage needs, as the authoring rule fills them.
    StageConfig required = config;
    required.CollectionABRequire();
    if (required.ABRequireList != config.ABRequireList)
        problems.Add(asset, "ABRequireList",
                     "differs from the bundles the stage needs (CollectionABRequire)");
}

// Checks the tower plan against the map and the offered towers. The plan has three groups, each
// with a list of seats and a list of towers that belong together by position.
void StageFamily::CheckPlan(const ContentIndex&, const ContentIndex::Stage& stage,
                            ContentProblems& problems) const {
    const StageAutoTower& plan = *stage.plan;
    const StageConfig& config = *stage.config;
    const std::string asset = stage.bundle + "/AutoPlant";
    const std::vector<lf::Vector3Int>* pos[3] = {&plan.pos_1, &plan.pos_2, &plan.pos_3};
    const std::vector<std::string>* towers[3] = {&plan.tower_1, &plan.tower_2, &plan.tower_3};
    // The fewest seats each group may have. The message words it as "more than" one less, so a
    // minimum of 3 reads "more than 2".
    const std::size_t least[3] = {3, 3, 4};
    // Shared by the three groups, so a seat used in group 1 is also noticed when group 3 names it
    // again.
    std::set<lf::Vector3Int> seen;
    std::size_t total = 0;
    for (int g = 0; g < 3; ++g) {
        const std::string group = std::to_string(g + 1);
        total += pos[g]->size();
        if (pos[g]->size() != towers[g]->size())
            problems.Add(asset, "tower_" + group, "the group's seats and towers differ in number");
        if (pos[g]->size() < least[static_cast<std::size_t>(g)])
            problems.Add(asset, "pos_" + group,
                         "group " + group + " has " + std::to_string(pos[g]->size()) +
                             " seats, needs more than " +
                             std::to_string(least[static_cast<std::size_t>(g)] - 1));
        for (std::size_t k = 0; k < pos[g]->size(); ++k) {
            const lf::Vector3Int cell = (*pos[g])[k];
            // The same shift as for path points: plan cell (-4, 5) is the board's (0, 0), and (0,
            // 0) is (4, 5).
            const int x = cell.x + 4, y = 5 - cell.y;
            const std::string at = Index("pos_" + group, k);
            // The bounds are tested first so that the map is asked only for cells on the board.
            if (x < 0 || y < 0 || x >= kCols || y >= kRows ||
                config.mapConfig.Cell(x, y).main != MapMain::Seat)
                problems.Add(asset, at, "names no seat of the map");
            if (!seen.insert(cell).second) problems.Add(asset, at, "the seat is in the plan twice");
        }
        // Runs over the towers' own count, since the two lists of a group may differ in length.
        for (std::size_t k = 0; k < towers[g]->size(); ++k)
            if (std::find(config.towerIDList.begin(), config.towerIDList.end(), (*towers[g])[k]) ==
                config.towerIDList.end())
                problems.Add(asset, Index("tower_" + group, k),
                             "\"" + (*towers[g])[k] + "\" is not one of the stage's towers");
    }
    // The group minimums add up to only 3 + 3 + 4 = 10, so a plan can satisfy each group and still
    // fall short here. Repeated seats count towards the total; they are reported on their own
    // above.
    if (total < 20)
        problems.Add(asset, "pos_3", "the plan has " + std::to_string(total) + " seats, needs 20 at least");
    if (!plan.init) problems.Add(asset, "init", "the plan's lists are not made");
}
