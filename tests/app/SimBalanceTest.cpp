#include <gtest/gtest.h>

#include <string>

#include "app/sim/BattleRunner.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

// The balance rule over chapter 1, stage by stage: with the starting hero at level 1 and no talents, the
// stage is won by its own auto-build plan and lost when nothing is built. The seeds differ from the
// battle runner's default, since the rule must hold at any seed.
class ChapterOneBalanceTest : public ::testing::TestWithParam<int> {
  protected:
    BattleRunner::Result Play(bool plan) {
        BattleRunner::Battle battle;
        battle.chapter = 1;
        battle.stage = GetParam();
        battle.plan = plan;
        battle.seed = 1000 + static_cast<uint64_t>(GetParam());
        return runner.Run(battle);
    }

    lf::test::TempDir data;
    BattleRunner runner{lf::test::ProgramRun::Source() / "assets", data.Path()};
};

TEST_P(ChapterOneBalanceTest, WonByItsPlanAndLostWithoutTowers) {
    const BattleRunner::Result byPlan = Play(true);
    EXPECT_EQ(byPlan.result, "win") << byPlan.Text();
    // The first stages teach: the plan holds them without losing a point of HP.
    if (GetParam() <= 5) {
        EXPECT_EQ(byPlan.hp, 10) << byPlan.Text();
        EXPECT_EQ(byPlan.stars, 3) << byPlan.Text();
    }
    const BattleRunner::Result none = Play(false);
    EXPECT_EQ(none.result, "defeat") << none.Text();
    EXPECT_LE(none.hp, 0) << none.Text();
}

INSTANTIATE_TEST_SUITE_P(Stages, ChapterOneBalanceTest, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage1_" + std::to_string(info.param);
                         });

}  // namespace
