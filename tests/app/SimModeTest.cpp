// The battle runner's modes: the options that name a climb floor or a daily index, and battles played on
// the map the game draws for them from the repository's content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/sim/BattleRunner.h"
#include "app/sim/SimOptions.h"
#include "tests/support/TempDir.h"

namespace {

// Each row is parsed on its own. A floor or index range includes both ends, so "3-5" becomes
// levels 3, 4 and 5, and without --stage the furthest stage is expected to be 1-15.
TEST(SimModeTest, AClimbFloorOrADailyIndexIsNamedWithItsMode) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        SimOptions::Mode mode;
        // Stays empty for a challenge, which is named by its stage alone.
        std::vector<int> levels;
        int chapter, stage;  // the furthest stage
    } cases[] = {
        {{"--mode", "climb", "--floor", "3-5"}, true, SimOptions::Mode::Climb, {3, 4, 5}, 1, 15},
        {{"--mode", "climb", "--floor", "10", "--stage", "2-50"}, true, SimOptions::Mode::Climb, {10}, 2, 50},
        {{"--mode", "daily", "--index", "0-2"}, true, SimOptions::Mode::Daily, {0, 1, 2}, 1, 15},
        {{"--mode", "challenge", "--stage", "2-3"}, true, SimOptions::Mode::Challenge, {}, 2, 3},
        {{"--mode", "daily", "--index", "6"}, false, {}, {}, 0, 0},
        {{"--mode", "climb", "--floor", "0"}, false, {}, {}, 0, 0},
        {{"--mode", "climb", "--floor", "5-3"}, false, {}, {}, 0, 0},
        {{"--mode", "climb"}, false, {}, {}, 0, 0},
        {{"--mode", "climb", "--index", "1"}, false, {}, {}, 0, 0},
        {{"--stage", "1-1", "--floor", "3"}, false, {}, {}, 0, 0},
        {{"--mode", "daily", "--index", "1", "--all"}, false, {}, {}, 0, 0},
        {{"--mode", "tower", "--floor", "1"}, false, {}, {}, 0, 0},
        // The pools' first map is 6: an earlier furthest stage opens no battle of either mode.
        {{"--mode", "daily", "--index", "0", "--stage", "1-6"}, true, SimOptions::Mode::Daily, {0}, 1, 6},
        {{"--mode", "climb", "--floor", "1", "--stage", "1-5"}, false, {}, {}, 0, 0},
        {{"--mode", "daily", "--index", "0", "--stage", "1-1"}, false, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error, line;
        for (const std::string& a : c.args)
            line += a + " ";
        const auto o = SimOptions::Parse(c.args, error);
        // An assertion rather than an expectation, since the lines below read through the
        // optional; the first row that parses differently ends the test.
        ASSERT_EQ(o.has_value(), c.ok) << line << error;
        if (!o) {
            EXPECT_FALSE(error.empty()) << line;
            // A refused row has no options to compare, so its mode, levels and stage are
            // placeholders.
            continue;
        }
        EXPECT_EQ(o->mode, c.mode) << line;
        EXPECT_EQ(o->levels, c.levels) << line;
        // Also guards the indexing below: climb and daily runs keep exactly one entry here, the
        // furthest stage, however many levels they name.
        ASSERT_EQ(o->stages.size(), 1u) << line;
        EXPECT_EQ(o->stages[0].chapter, c.chapter) << line;
        EXPECT_EQ(o->stages[0].stage, c.stage) << line;
    }
}

// One runner plays all four battles in turn, so each must leave it fit to begin the next.
TEST(SimModeTest, TheTenthFloorAndTheLastDailyBattleArePlayedOnABossMap) {
    const char* source = std::getenv("LANTERNFIELD_SOURCE_DIR");
    // Without the environment variable the assets are looked for under the working directory.
    lf::test::TempDir data;
    BattleRunner runner(std::string(source ? source : ".") + "/assets", data.Path());
    struct Case {
        BattleRunner::Mode mode;
        int level;
        const char* name;
        bool boss;
    } cases[] = {
        {BattleRunner::Mode::Climb, 9, "climb 9 (map ", false},
        {BattleRunner::Mode::Climb, 10, "climb 10 (map ", true},
        {BattleRunner::Mode::Daily, 4, "daily 4 (map ", false},
        {BattleRunner::Mode::Daily, 5, "daily 5 (map ", true},
    };
    for (const Case& c : cases) {
        BattleRunner::Battle b;
        b.chapter = 1;
        // For climb and daily battles chapter and stage give the player's furthest stage, while
        // level picks the floor or index to play.
        b.stage = 15;
        b.mode = c.mode;
        b.level = c.level;
        const BattleRunner::Result r = runner.Run(b);
        // Searching backwards from position 0 matches only at the start, so this is a prefix test.
        // It must hold before the next line, which skips that many characters.
        ASSERT_EQ(r.stage.rfind(c.name, 0), 0u) << r.Text();
        // Reading stops at the first character that is not a digit: "climb 10 (map 10" followed by
        // anything else gives 10.
        const int map = std::atoi(r.stage.c_str() + std::string(c.name).size());
        // A boss map is a multiple of ten. With the limit of 15 below, floor 10 and index 5 can
        // only land on map 10, and floor 9 and index 4 must avoid it.
        EXPECT_EQ(map % 10 == 0, c.boss) << r.Text();
        EXPECT_LE(map, 15) << "a map the player has reached: " << r.Text();
        EXPECT_EQ(r.result, "win") << r.Text();
    }
}

}  // namespace
