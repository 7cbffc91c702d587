#include <gtest/gtest.h>

#include <string>

#include "app/sim/BattleRunner.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

// The balance rule over chapter 1, stage by stage, at the game's super speed: with the progress a player
// has by then the stage is won by its own auto-build plan, its first ten at full HP and by half the plan
// too; a new player (hero level 1, no talents, the starting towers) wins it by the plan as well; nothing
// built loses it. The seeds differ from the battle runner's, since the rule must hold at any seed.
class ChapterOneBalanceTest : public ::testing::TestWithParam<int> {
  protected:
    BattleRunner::Result Play(bool plan, bool half, bool progress) {
        BattleRunner::Battle battle;
        battle.chapter = 1;
        battle.stage = GetParam();
        battle.plan = plan;
        battle.halfPlan = half;
        battle.expectedProgress = progress;
        battle.seed = 1000 + static_cast<uint64_t>(GetParam());
        return runner.Run(battle);
    }

    lf::test::TempDir data;
    BattleRunner runner{lf::test::ProgramRun::Source() / "assets", data.Path()};
};

TEST_P(ChapterOneBalanceTest, WonByItsPlanWithAndWithoutProgressAndLostWithoutTowers) {
    const int stage = GetParam();
    const BattleRunner::Result byPlan = Play(true, false, true);
    EXPECT_EQ(byPlan.result, "win") << byPlan.Text();
    // The first ten stages of a chapter are easy: the plan holds them without losing a point of HP, and
    // half the plan still wins them.
    if (stage <= 10) {
        EXPECT_EQ(byPlan.hp, 10) << byPlan.Text();
        EXPECT_EQ(byPlan.stars, 3) << byPlan.Text();
        const BattleRunner::Result half = Play(true, true, true);
        EXPECT_EQ(half.result, "win") << half.Text();
    }
    const BattleRunner::Result bare = Play(true, false, false);
    EXPECT_EQ(bare.result, "win") << bare.Text();
    const BattleRunner::Result none = Play(false, false, true);
    EXPECT_EQ(none.result, "defeat") << none.Text();
    EXPECT_LE(none.hp, 0) << none.Text();
}

INSTANTIATE_TEST_SUITE_P(Stages, ChapterOneBalanceTest, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage1_" + std::to_string(info.param);
                         });

}  // namespace
