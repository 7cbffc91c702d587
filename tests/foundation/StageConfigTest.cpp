/*
 * Checks what a stage derives from its data: health factors, the list of required bundles, the map
 * picked from a pool, and the cells of a map with their labels. The factor tests first put a
 * GlobalConfig in place through Global, because StageConfig reads it from there, and the climb
 * floor comes from SaveData. Bad indexes show in the returned value and in the fixture's error
 * log.
 */
#include <map>
#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ClimbStageCollection.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"

namespace {

using StageConfigTest = lf::test::EngineTest;

// With the four values A0 to A3 and x = floor * A0, the factor is x / (x + A1) * A2 + A3. For
// barriers at floor 10, x = 20 and the result is 20 / 30 * 1 + 0.5, about 1.17. It starts at A3
// and comes ever closer to A2 + A3.
TEST_F(StageConfigTest, ClimbFactorsFollowTheFloor) {
    auto config = std::make_shared<GlobalConfig>();
    config->ClimbEnemyHpValue = {1, 10, 2, 1};
    config->ClimbBarrierHpValue = {2, 10, 1, 0.5f};
    Global::SetGlobalConfig(config);
    StageConfig stage;
    struct Case {
        int floor;
        float enemy, barrier;
    } cases[] = {
        {0, 1, 0.5f},                                   // floor 0: A3
        {10, 1 * 10.f / 20 * 2 + 1, 20.f / 30 + 0.5f},  // half-way up the enemy curve
        {90, 90.f / 100 * 2 + 1, 180.f / 190 + 0.5f},
    };
    for (const Case& c : cases) {
        // The factors take no floor argument, so the floor has to be saved before they are asked
        // for.
        SaveData::SaveClimbStage(c.floor);
        EXPECT_NEAR(stage.GetEnemyHpClimb(), c.enemy, 1e-5) << c.floor;
        EXPECT_NEAR(stage.GetBarrierHpClimb(), c.barrier, 1e-5) << c.floor;
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StageConfigTest, DailyFactorsByIndexAndOutsideTheList) {
    auto config = std::make_shared<GlobalConfig>();
    config->DailyEnemyHpValue = {1, 1.2f, 1.5f};
    config->DailyBarrierHpValue = {1, 1.1f};
    Global::SetGlobalConfig(config);
    StageConfig stage;
    EXPECT_FLOAT_EQ(stage.GetEnemyHpDaily(2), 1.5f);
    EXPECT_FLOAT_EQ(stage.GetBarrierHpDaily(1), 1.1f);
    EXPECT_EQ(log.Errors(), 0);
    // Index 3 is the first one past the three entries, and -1 lies before the start. Both give the
    // neutral factor 1 and log one error each.
    EXPECT_FLOAT_EQ(stage.GetEnemyHpDaily(3), 1);
    EXPECT_FLOAT_EQ(stage.GetBarrierHpDaily(-1), 1);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(StageConfigTest, DefaultsOfANewConfiguration) {
    StageConfig stage;
    EXPECT_EQ(stage.HiddenFighting, 1500);
    EXPECT_EQ(stage.InitEnergy, 200);
    EXPECT_TRUE(stage.guideRewardTypeList.empty());
    // Room for four entries is reserved although the list starts empty.
    EXPECT_GE(stage.guideRewardTypeList.capacity(), 4u);
}

// Bundles come in a fixed order: towers, enemies, towers placed on the map, barrier chapters and
// last the theme. Apart from the theme, names are made lower case and repeated ones are left out,
// so T201 and E101 appear once.
TEST_F(StageConfigTest, RequiredBundles) {
    StageConfig stage;
    stage.towerIDList = {"T201", "T305", "T201"};
    EnemyConfigHolder wave;
    wave.ECData.resize(2);
    wave.ECData[0].KindId = "E101";
    wave.ECData[1].KindId = "E101";
    // The first wave has no enemies and adds nothing.
    stage.eConfigList = {EnemyConfigHolder{}, wave};
    // The chapter is the barrier number divided by 100, in two digits: 1201 gives chapter12, and 5
    // gives chapter00.
    stage.mapConfig.Cell(3, 4) = MapPoint(MapMain::Barrier, 1, 1201, 1, 1);
    stage.mapConfig.Cell(5, 6) = MapPoint(MapMain::Barrier, 1, 5, 1, 1);
    stage.mapConfig.Cell(1, 1).towerID = "T402";
    stage.ThemeABName = "ABMap/Theme01";
    // An entry from an earlier run must vanish, since collecting starts from an empty list.
    stage.ABRequireList = {"stale"};
    stage.CollectionABRequire();
    EXPECT_EQ(stage.ABRequireList,
              (std::vector<std::string>{"abprefab/tower/t201", "abprefab/tower/t305", "abprefab/enemy/e101",
                                        "abprefab/tower/t402", "abmap/chapter12", "abmap/chapter00",
                                        "ABMap/Theme01"}));
    // The theme goes in unchanged, even when already present.
    stage.towerIDList.clear();
    stage.eConfigList.clear();
    stage.mapConfig = MapConfig{};
    stage.ThemeABName = "abmap/chapter00";
    stage.mapConfig.Cell(0, 0) = MapPoint(MapMain::Barrier, 1, 3, 1, 1);
    stage.CollectionABRequire();
    EXPECT_EQ(stage.ABRequireList, (std::vector<std::string>{"abmap/chapter00", "abmap/chapter00"}));
}

// A number may be picked if it is not above (chapter - 1) * 50 + stage. Chapter 3, stage 1 gives
// 101, so 101 itself is allowed and 150 is not. When nothing qualifies, or the pool is empty, the
// result is -1.
TEST_F(StageConfigTest, MapPickAmongReachedStages) {
    struct Case {
        std::vector<int> pool;
        int chapter, stage;
        std::set<int> allowed;
    } cases[] = {
        {{60, 70, 80}, 1, 50, {-1}},  // all above the progress
        {{50}, 1, 50, {50}},          // equal to the limit
        {{10, 51, 20}, 1, 50, {10, 20}},
        {{}, 3, 1, {-1}},
        {{101, 150, 200}, 3, 1, {101}},
        {{5}, 0, 60, {5}},  // progress as a map number: 60 - 50 = 10
    };
    for (const Case& c : cases) {
        std::map<int, int> seen;
        // The pick is random, so it is repeated. With two candidates at even odds, 50 draws leave
        // practically no chance that one of them never comes up.
        for (int i = 0; i < 50; ++i) {
            int map = 0;
            ClimbStageCollection::GetStage(c.pool, c.chapter, c.stage, map);
            ++seen[map];
        }
        for (const auto& [map, count] : seen)
            EXPECT_TRUE(c.allowed.count(map)) << map;
        // Every number seen is allowed, so equal sizes mean that the two sets are the same.
        EXPECT_EQ(seen.size(), c.allowed.size()) << "every reached number comes up";
    }
}

TEST_F(StageConfigTest, NormalAndBossPools) {
    ClimbStageCollection pools;
    pools.ClimbNormalPool = {3};
    pools.ClimbBossPool = {10};
    int map = 0;
    pools.GetStageInNormalPool(1, 20, map);
    EXPECT_EQ(map, 3);
    pools.GetStageInBossPool(1, 20, map);
    EXPECT_EQ(map, 10);
    // The limit of 9 is below the only boss map, 10, so there is nothing to pick.
    pools.GetStageInBossPool(1, 9, map);
    EXPECT_EQ(map, -1);
}

}  // namespace

namespace {

// CheckPointIs has three answers: 1 for the asked kind, 0 for another kind and -1 outside the map.
// The first index ends before 8 and the second before 11.
TEST_F(StageConfigTest, MapCellsByKindAndTheAuthoringOperations) {
    MapConfig map;
    map.Cell(2, 3) = MapPoint(MapMain::Road, 1, 0, 0, 0);
    EXPECT_EQ(map.CheckPointIs(2, 3, MapMain::Road), 1);
    EXPECT_EQ(map.CheckPointIs(2, 3, MapMain::Seat), 0);
    EXPECT_EQ(map.CheckPointIs(8, 3, MapMain::Road), -1);
    EXPECT_EQ(map.CheckPointIs(2, 11, MapMain::Road), -1);
    // Outside stays -1 even when asking for None, so a place off the map is not taken for an empty
    // cell.
    EXPECT_EQ(map.CheckPointIs(-1, 0, MapMain::None), -1);
    EXPECT_FALSE(map.GetPoint(0, 11));

    map.SavePoint(0, 12, MapPoint(MapMain::Cave, 2, 0, 0, 0));  // outside: ignored
    map.SavePoint(1, 0, MapPoint(MapMain::Cave, 2, 0, 0, 0));
    EXPECT_EQ(map.Cell(1, 0).main, MapMain::Cave);
    for (int pool : {2, 1, 2, 2})
        map.AddPoolCount(pool);
    // The two lists run side by side in order of first appearance: pool 2 was added three times
    // and shows 2, pool 1 once and shows 0.
    EXPECT_EQ(map.poolIndexList, (std::vector<int>{2, 1}));
    EXPECT_EQ(map.poolCountList, (std::vector<int>{2, 0}));  // 0 the first time, +1 each time after
    map.Init();
    EXPECT_EQ(map.Cell(1, 0).main, MapMain::None);
}

// The kind picks the label, and for some kinds the second argument refines it: a road of 1 is the
// start, 2 the end, and 4 plain road. A hero cell has an empty label, unlike the X of an empty
// cell.
TEST_F(StageConfigTest, CellLabels) {
    MapPoint hidden(MapMain::Barrier, 4, 101, 1, 1);
    hidden.towerPoolIndex = 1;
    hidden.towerID = "T201";
    MapPoint affiliate(MapMain::Affiliate, 1, 0, 0, 0);
    struct Case {
        MapPoint point;
        const char* label;
    } cases[] = {
        {MapPoint(), "X"},
        {MapPoint(MapMain::Seat, 2, 0, 0, 0), "…移动…"},
        {MapPoint(MapMain::Road, 1, 0, 0, 0), "起点"},
        {MapPoint(MapMain::Road, 2, 0, 0, 0), "终点"},
        {MapPoint(MapMain::Road, 4, 0, 0, 0), "路"},
        {hidden, "方块|1|T201"},
        {affiliate, "□"},
        {MapPoint(MapMain::Affiliate, 2, 0, 0, 0), "…"},
        {MapPoint(MapMain::Hero, 1, 0, 0, 0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.point.ToString(), c.label);
}

}  // namespace
