/*
 * Checks GlobalConfig's own lookups on small hand-filled objects, so the results depend on the
 * lists given here and not on loaded assets. The rule they share is that a list too short for a
 * lookup yields a neutral default and an error in the log instead of stopping the game. Each test
 * therefore checks the answer and the log together.
 */
#include <memory>

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"

namespace {

using GlobalConfigTest = lf::test::EngineTest;

TEST_F(GlobalConfigTest, HiddenDifficulty) {
    struct Case {
        // The second entry works as an exponent: in the fifth row the deficit 4 becomes 4^2 = 16.
        // The third scales the sum and the fourth is added last.
        std::vector<float> f;
        long long player, stage;
        float percent;
        bool logged;
    } cases[] = {
        {{1, 1, 1, 0}, 1500, 1500, 1, false},     // exactly at the stage's value
        {{1, 1, 1, 0}, 1600, 1500, 1, false},     // above it
        {{1, 1, 1, 0}, 1490, 1500, 30, false},    // deficit 10: 10 + 20
        {{1, 1, 1, 0}, 1499, 1500, 3, false},     // deficit 1: 1 + 2
        {{0.5f, 2, 0.1f, 1}, 0, 4, 2.2f, false},  // (0.5 x 16 + 2 x 0.5 x 4) x 0.1 + 1
        {{1, 1, 1}, 0, 10, 1, true},              // three coefficients: logged, neutral
        {{}, 0, 10, 1, true},
        {{1, 1, 1}, 10, 10, 1, false},  // no deficit: the list is not read
    };
    for (const Case& c : cases) {
        // Errors from the row before would otherwise count for this one.
        log.Clear();
        GlobalConfig config;
        config.FightingEnemyHpValue = c.f;
        EXPECT_NEAR(config.GetHiddenFightingPercent(c.player, c.stage), c.percent, 1e-5)
            << c.player << "/" << c.stage;
        EXPECT_EQ(log.Errors() > 0, c.logged) << c.player << "/" << c.stage;
    }
}

TEST_F(GlobalConfigTest, BossFlags) {
    GlobalConfig config;
    config.BossStageList.assign(250, false);
    // The flags sit at chapter edges, where a slip by one shows. The index is (chapter - 1) x 50 +
    // stage - 1, so 2-1 is 50 and 5-50 is 249.
    config.BossStageList[0] = true;
    config.BossStageList[49] = true;
    config.BossStageList[50] = true;
    config.BossStageList[249] = true;
    struct Case {
        int chapter, stage;
        bool boss;
    } cases[] = {
        {1, 1, true},  {1, 2, false}, {1, 50, true},  {2, 1, true},  {2, 2, false},
        {5, 50, true}, {6, 1, false}, {0, 50, false}, {1, 0, false}, {5, 51, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config.IsBossStage(c.chapter, c.stage), c.boss) << c.chapter << "-" << c.stage;
    // Stages outside the game, such as 0-50 at index -1 or 6-1 at index 250, are plain misses and
    // not errors.
    EXPECT_EQ(log.Errors(), 0);

    // A list shorter than the game: a stage past its end is logged and is no boss.
    config.BossStageList.resize(60);
    // 3-1 is a real stage, but its index 100 lies past the 60 entries.
    EXPECT_FALSE(config.IsBossStage(3, 1));
    EXPECT_EQ(log.Count("BossStageList[100]", lf::LogType::Error), 1);
    EXPECT_TRUE(config.IsBossStage(2, 1));
}

TEST_F(GlobalConfigTest, ListLookupsOutsideTheirListAnswerTheirDefault) {
    GlobalConfig config;
    config.BarrierHpList = {100, 250};
    config.TowerBuildTalentNameArray = {"TTW1005", "TTW1006", "TTW1007"};
    EXPECT_FLOAT_EQ(config.BarrierHp(0), 100);
    EXPECT_FLOAT_EQ(config.BarrierHp(1), 250);
    EXPECT_EQ(log.Errors(), 0);
    // Indexes count from 0, so 2 is just past the end.
    EXPECT_FLOAT_EQ(config.BarrierHp(2), 0);
    EXPECT_FLOAT_EQ(config.BarrierHp(-1), 0);
    EXPECT_EQ(config.GetTowerBuildTalentID(2), "TTW1007");
    EXPECT_EQ(config.GetTowerBuildTalentID(3), "");
    // One error for each miss: two barrier lookups and one talent lookup.
    EXPECT_EQ(log.Errors(), 3);
}

TEST_F(GlobalConfigTest, DefaultsBeforeTheAssetReplacesThem) {
    GlobalConfig config;
    EXPECT_FLOAT_EQ(config.duration, 0.35f);
    EXPECT_EQ(config.vibrato, 10);
    EXPECT_FLOAT_EQ(config.randomness, 90);
    EXPECT_TRUE(config.fadeOut);
    EXPECT_FLOAT_EQ(config.SuperSpeed, 6);
    EXPECT_EQ(config.reviveLimt, 3);
    EXPECT_EQ(config.adRewardEnergy, 1000);
    EXPECT_EQ(config.unlockClimbStage, 15);
    EXPECT_TRUE(config.useClimbMode);
    EXPECT_FLOAT_EQ(config.TowerSalePercent, 0.3f);
    EXPECT_EQ(config.ChestMoreAwardCount, 2);
    EXPECT_EQ(config.OutletCount, 6);
    EXPECT_EQ(config.propThreePrice, 50);
}

}  // namespace
