/*
 * Holds the stage generator and the committed stages to each other. The tests regenerate the files
 * and compare bytes, rebuild one stage after another to show that build order does not matter,
 * check that the wave formulas grow, and walk each loaded stage's path cell by cell. The fixture
 * resets the engine around every test and points the asset store at the repository's assets, which
 * the loads in the tests rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "battle/stage/StageAutoTower.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "foundation/records/StageConfig.h"
#include "tests/support/TempDir.h"
#include "tests/tools/ContentCopy.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/StageGenerator.h"
#include "tools/generator/StageWaves.h"

namespace {

// Binary mode keeps line endings as they are, so the comparison is truly byte for byte. A file
// that cannot be opened reads as an empty string and so differs from any generated file with
// content.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine and the asset store are reached through static calls, so the state is reset before
// and after each test. The assets folder is set after the reset, ready for the first load.
class StageGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lf::Engine::Reset();
        lf::AssetStore::SetAssetsDir(lf::test::RepositoryAssets());
    }
    void TearDown() override { lf::Engine::Reset(); }
};

// The committed stages are exactly what the generator makes from the committed knobs and tuning asset.
TEST_F(StageGeneratorTest, RegeneratingGivesTheCommittedFilesByteForByte) {
    lf::test::TempDir out;
    std::string error;
    const std::vector<std::string> files =
        StageGenerator::Generate(out.Path(), GeneratorKnobs::Default(), error);
    ASSERT_TRUE(error.empty()) << error;
    // A lower bound on the file count, since an empty or short list would let the comparison loop
    // pass without comparing much.
    ASSERT_GE(files.size(), 750u);
    const std::filesystem::path committed = lf::test::RepositoryAssets() / "GameRes";
    int differing = 0;
    for (const std::string& file : files) {
        if (Bytes(out.Path() / file) != Bytes(committed / file)) {
            // Only the first five differing files are named, to keep the output readable after a
            // broad change; the count still covers all of them.
            if (++differing <= 5)
                ADD_FAILURE() << file
                              << " differs from the committed file (run lanternfield-content generate)";
        }
    }
    EXPECT_EQ(differing, 0);
    // Nothing else lies in the generator's folders but READMEs and their pictures.
    const std::set<std::string> written(files.begin(), files.end());
    for (const std::string& folder : StageGenerator::OwnedFolders()) {
        // With the error_code a folder that cannot be opened gives an end iterator, so it is
        // passed over instead of throwing.
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(committed / folder, ec)) {
            // READMEs are notes, and pictures beside the declarations are the art tool's (tools/art).
            if (!entry.is_regular_file() || entry.path().filename().string().rfind("README", 0) == 0 ||
                entry.path().extension() == ".png")
                continue;
            // The generic form uses forward slashes, so the path can be looked up among the names
            // Generate returned.
            const std::string relative = std::filesystem::relative(entry.path(), committed).generic_string();
            EXPECT_TRUE(written.count(relative)) << relative << " is not the generator's";
        }
    }
}

TEST_F(StageGeneratorTest, AStageIsTheSameWhateverWasBuiltBefore) {
    auto global = lf::AssetStore::Load<GlobalConfig>("ABConfig/General", "GlobalConfig");
    ASSERT_TRUE(global);
    // The same stage is built twice with a different one in between. State carried over from one
    // build to the next, such as a running random sequence, would make the two results differ.
    const auto first = StageGenerator::BuildStage(3, 17, *global, GeneratorKnobs::Default());
    StageGenerator::BuildStage(1, 1, *global, GeneratorKnobs::Default());
    const auto again = StageGenerator::BuildStage(3, 17, *global, GeneratorKnobs::Default());
    EXPECT_EQ(first.config, again.config);
    EXPECT_EQ(first.plan, again.plan);
}

TEST_F(StageGeneratorTest, WavesGrowAlongAndAcrossChapters) {
    const GeneratorKnobs& k = GeneratorKnobs::Default();
    // The HP a stage sends in all its waves (before its road's factor): where a chapter's units grow
    // weaker along it, its waves grow by more.
    auto sent = [&k](int c, int s) {
        // Waves count from 1 and the last is included. Two waves of 3 units at factor 1 and 4
        // units at factor 1.5 would give 3 + 6 = 9.
        float total = 0;
        for (int w = 1; w <= StageWaves::WaveCount(k, c, s); ++w)
            total += StageWaves::HpFactor(k, c, s, w) * static_cast<float>(StageWaves::UnitCount(k, c, s, w));
        return total;
    };
    for (int c = 1; c <= 5; ++c) {
        // A chapter whose units weaken along it (its board full from the start) holds its stages about
        // level instead: only the others grow stage by stage.
        const auto step = static_cast<std::size_t>(c - 1);
        // Chapters count from 1 and the list from 0. A chapter beyond the list's end, or with a
        // value of zero or more, must grow strictly; a negative value lifts only that check, while
        // wave count and speed still may not fall.
        const bool grows = step >= k.hpPerStageChapter.size() || k.hpPerStageChapter[step] >= 0;
        for (int s = 2; s <= 50; ++s) {
            if (grows) {
                EXPECT_GT(sent(c, s), sent(c, s - 1)) << c << "-" << s;
            }
            EXPECT_GE(StageWaves::WaveCount(k, c, s), StageWaves::WaveCount(k, c, s - 1)) << c << "-" << s;
            EXPECT_GE(StageWaves::SpeedFactor(k, c, s), StageWaves::SpeedFactor(k, c, s - 1))
                << c << "-" << s;
        }
        if (c > 1) {
            // Every stage is harder than the same stage of the chapter before.
            for (int s = 1; s <= 50; ++s) {
                EXPECT_GT(sent(c, s), sent(c - 1, s)) << c << "-" << s;
                EXPECT_GE(StageWaves::UnitCount(k, c, s, 1), StageWaves::UnitCount(k, c - 1, s, 1))
                    << c << "-" << s;
                EXPECT_GE(StageWaves::WaveCount(k, c, s), StageWaves::WaveCount(k, c - 1, s))
                    << c << "-" << s;
            }
        }
    }
    // The first stages of chapter 1 are easy: few waves of the first kind at its base HP.
    EXPECT_EQ(StageWaves::WaveCount(k, 1, 1), 4);
    EXPECT_FLOAT_EQ(StageWaves::HpFactor(k, 1, 1, 1), 1);
}

// A board position with column x and row y. The order, by row and then by column, is what std::set
// needs to hold cells and to compare two sets.
struct Cell {
    int x = 0, y = 0;
    bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

// Walks a stage's first path one cell at a time, as an enemy would, and answers what went wrong.
std::string WalkFromTheCave(const StageConfig& config) {
    // An empty answer means the path is good; otherwise the text names the first rule found
    // broken. The board is scanned once to collect the road cells, the cave and the hero, and then
    // the path is followed.
    const MapConfig& map = config.mapConfig;
    std::set<Cell> road;
    // The start value lies off the board, and no board cell is one step away from (-1, -1), so a
    // missing cave cannot pass as a neighbour of a path that starts on the board.
    Cell cave{-1, -1}, hero{-1, -1};
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 8; ++x) {
            const MapMain main = map.Cell(x, y).main;
            if (main == MapMain::Road) road.insert({x, y});
            if (main == MapMain::Cave) cave = {x, y};
            if (main == MapMain::Hero) hero = {x, y};
        }
    if (config.pathList.empty() || config.pathList[0].PointArray.empty()) return "no path";
    const auto& points = config.pathList[0].PointArray;
    // Path points are centred on the board with y pointing up, while cells count from the top
    // left. Point (-4, 5) is cell (0, 0), and (-1, 2) is column 3, row 3. Rounding absorbs small
    // float errors.
    auto cellOf = [](const Vector4List::Point& p) {
        return Cell{static_cast<int>(std::lround(p[0])) + 4, 5 - static_cast<int>(std::lround(p[1]))};
    };
    Cell at = cellOf(points[0]);
    if (std::abs(at.x - cave.x) + std::abs(at.y - cave.y) != 1)
        return "the first step leaves from beside the cave";
    std::set<Cell> walked = {at};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Cell target = cellOf(points[i]);
        // The fourth number of the point being left marks a jump. It must lead from a road cell of
        // sub 4 to one of sub 5, and the cells between are not walked.
        if (points[i - 1][3] == 1) {  // through the teleport
            if (map.Cell(at.x, at.y).sub != 4 || map.Cell(target.x, target.y).sub != 5)
                return "a jump that is no teleport";
            at = target;
            walked.insert(at);
            continue;
        }
        while (!(at == target)) {
            // Each difference of comparisons gives -1, 0 or 1. From (3, 2) to (5, 2) it is dx = 1
            // and dy = 0, so the walk takes two steps; two nonzero values mean the points share
            // neither a row nor a column.
            const int dx = (target.x > at.x) - (target.x < at.x), dy = (target.y > at.y) - (target.y < at.y);
            if (dx != 0 && dy != 0) return "a diagonal step";
            at = {at.x + dx, at.y + dy};
            if (!road.count(at))
                return "a step off the road at " + std::to_string(at.x) + "," + std::to_string(at.y);
            walked.insert(at);
        }
    }
    // The base covers two by two cells, with the marked cell at its top left. A hero at (3, 8)
    // also takes (4, 8), (3, 9) and (4, 9), and the path must end one straight step from one of
    // them.
    bool besideHero = false;
    for (const Cell h :
         {hero, Cell{hero.x + 1, hero.y}, Cell{hero.x, hero.y + 1}, Cell{hero.x + 1, hero.y + 1}})
        besideHero = besideHero || std::abs(at.x - h.x) + std::abs(at.y - h.y) == 1;
    if (!besideHero) return "the path stops away from the base";
    // Equal sets mean that no road cell is left out. This also covers the first cell and the
    // teleport's exit, which are added to the walk without a road check of their own.
    if (walked != road) return "road cells the path never walks";
    return "";
}

TEST_F(StageGeneratorTest, EveryStageIsWalkedFromTheCaveToTheBaseOnItsRoadAndPlansItsSeats) {
    for (int c = 1; c <= 5; ++c) {
        for (int s = 1; s <= 50; ++s) {
            // Numbers are padded to two digits, so chapter 3, stage 7 gives
            // ABStage/Chapter03/Stage07 and the name 03_07.
            char bundle[48], name[8];
            std::snprintf(bundle, sizeof bundle, "ABStage/Chapter%02d/Stage%02d", c, s);
            std::snprintf(name, sizeof name, "%02d_%02d", c, s);
            auto config = lf::AssetStore::Load<StageConfig>(bundle, name);
            auto plan = lf::AssetStore::Load<StageAutoTower>(bundle, "AutoPlant");
            ASSERT_TRUE(config && plan) << bundle;
            EXPECT_EQ(WalkFromTheCave(*config), "") << bundle;
            int seats = 0;
            for (const auto* group : {&plan->pos_1, &plan->pos_2, &plan->pos_3})
                for (const lf::Vector3Int& seat : *group) {
                    // The same shift as for path points: seat (-1, 2) is column 3, row 3. The
                    // range is asserted before the cell is read.
                    const int x = seat.x + 4, y = 5 - seat.y;
                    ASSERT_TRUE(x >= 0 && x < 8 && y >= 0 && y < 11) << bundle;
                    EXPECT_EQ(config->mapConfig.Cell(x, y).main, MapMain::Seat)
                        << bundle << " seat " << x << "," << y;
                    ++seats;
                }
            EXPECT_FALSE(plan->CheckError()) << bundle;
            EXPECT_GE(seats, 20) << bundle;
        }
    }
}

}  // namespace
