/*
 * Runs Global's clock, stage lookup, stage selection, difficulty and map drawing over the loaded
 * configuration assets, then checks the tuning data itself for list lengths and balance. A test
 * first puts progress or a login time into the static fields of SaveData and Global, then calls
 * Global and reads back the answer together with the fields the call changed. Because that state
 * is shared, the order of steps inside a test matters: a value left by one call is often what the
 * next check relies on. The fixture's log serves as a second result, since a lookup that fails may
 * answer a usable default and show the failure only there.
 */
#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ClimbStageCollection.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"

namespace {

using GlobalAssetTest = lf::test::EngineTest;

TEST_F(GlobalAssetTest, DateTimeNowFollowsTheDeviceClockUntilTheLoginTime) {
    // No login time is set here, so the device clock is the reference. Two readings bracket the
    // call, which keeps the test independent of how long the call takes; the bounds are inclusive
    // because readings this close together can be equal.
    const lf::DateTime before = lf::DateTime::Now();
    const lf::DateTime now = Global::DateTimeNow();
    const lf::DateTime after = lf::DateTime::Now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(GlobalAssetTest, DateTimeNowCountsWholeRealSecondsAfterTheLoginTime) {
    // Two seconds before midnight, so the third whole second has to roll the date over: 23:59:58
    // plus 3 s is 00:00:01 on the next day.
    const lf::DateTime login = lf::DateTime::FromParts(2024, 5, 6, 23, 59, 58);
    Global::LoginTime = login;
    struct Case {
        int frames;
        double dt;
        float scale;
        // The rows share one running clock, so this is the total since the first row and not the
        // row's own share: 0.98 + 0.02 + 1.0 + 0.5 + 0.5 = 3.0 s. Reordering the rows changes what
        // they should expect.
        int seconds;  // whole real seconds since start
    } cases[] = {
        {0, 0, 1, 0},     {49, 0.02, 1, 0},  // 0.98 s: not yet a whole second
        {1, 0.02, 1, 1},                     // 1.00 s
        {50, 0.02, 0, 2},                    // paused: real time runs on
        {25, 0.02, 2, 2},                    // 2.5 s, at double speed
        {25, 0.02, 2, 3},                    // 3.0 s: crosses midnight
    };
    for (const Case& c : cases) {
        // The scale must be in force before the frames run. It should leave the result alone: 25
        // frames of 0.02 s at scale 2 add 0.5 s of real time, although game time moves by 1 s.
        SetTimeScale(c.scale);
        Step(c.frames, c.dt);
        EXPECT_EQ(Global::DateTimeNow(), login.AddSeconds(c.seconds))
            << lf::Time::UnscaledTimeAsDouble() << " s: " << Global::DateTimeNow().ToString();
    }
    EXPECT_EQ(Global::DateTimeNow().ToString(), "05/07/2024 00:00:01");
}

TEST_F(GlobalAssetTest, StageNamesPadTheirNumbers) {
    struct Case {
        int chapter, stage;
        const char *asset, *bundle;
    } cases[] = {
        {1, 7, "01_07", "ABStage/Chapter01/Stage07"},         {1, 1, "01_01", "ABStage/Chapter01/Stage01"},
        {12, 7, "12_07", "ABStage/Chapter12/Stage07"},        {5, 50, "05_50", "ABStage/Chapter05/Stage50"},
        {123, 100, "123_100", "ABStage/Chapter123/Stage100"},
    };
    // Two digits are a minimum width and not a fixed one: 7 becomes "07", while 123 and 100 keep
    // their three digits.
    for (const Case& c : cases) {
        EXPECT_EQ(Global::StageAssetName(c.chapter, c.stage), c.asset);
        EXPECT_EQ(Global::StageBundleName(c.chapter, c.stage), c.bundle);
    }
}

TEST_F(GlobalAssetTest, StageLookupsHitAndMiss) {
    std::shared_ptr<const StageConfig> hit = Global::GetStageConfig(1, 1);
    ASSERT_TRUE(hit);
    // A lookup that hits leaves no error behind, so an error in the log can be read as a failed
    // lookup.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(hit->eConfigList.empty());
    EXPECT_EQ(hit->towerIDList.front(), "T201");
    // This has to stop the test on failure, because the next lines index the first path.
    ASSERT_EQ(hit->pathList.size(), 1u);
    // The path begins on the road's start cell: tile (x - 4, 5 - y) of map cell (x, y).
    const Vector4List::Point start = hit->pathList[0].PointArray.front();
    // Inverts the tile formula to get back to the cell: tile (-1, 3) gives x = -1 + 4 = 3 and y =
    // 5 - 3 = 2.
    const MapPoint& first =
        hit->mapConfig.Cell(static_cast<int>(start[0]) + 4, 5 - static_cast<int>(start[1]));
    EXPECT_EQ(first.main, MapMain::Road);
    EXPECT_EQ(first.sub, 1);
    ASSERT_TRUE(Global::GetStageConfig(5, 50));

    // One stage past a chapter's 50, one chapter past the fifth, and chapter 0. A miss answers an
    // empty pointer, so callers have to test the result before using it.
    EXPECT_FALSE(Global::GetStageConfig(1, 51));
    EXPECT_FALSE(Global::GetStageConfig(6, 1));
    EXPECT_FALSE(Global::GetStageConfig(0, 50));

    int chapter = 0, stage = 0;
    EXPECT_TRUE(Global::GetStageConfigWithMap(1, chapter, stage));
    EXPECT_TRUE(Global::GetStageConfigWithMap(-1, chapter, stage));  // the pools' "none" leads to 1-1
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(stage, 1);
    // The outputs are written on a miss too: they held 1-1 from the call before and now hold 0-50,
    // the split of map 0. A caller can't take changed outputs as a sign of success.
    EXPECT_FALSE(Global::GetStageConfigWithMap(0, chapter, stage));
    EXPECT_EQ(chapter, 0);
    EXPECT_EQ(stage, 50);
}

TEST_F(GlobalAssetTest, NextSceneSelectsTheStageAfterTheProgress) {
    SaveData::maxChapter = 1;
    // Progress 1-0 means that nothing is cleared yet, so the next stage is 1-1.
    SaveData::maxStage = 0;
    EXPECT_EQ(Global::GetNextSceneMsg(false, true), "NormalStage");
    EXPECT_EQ(Global::currChapter, 1);
    EXPECT_EQ(Global::currStage, 1);
    EXPECT_EQ(Global::pointCurrStage, 1);
    EXPECT_TRUE(Global::currConfig);
    // Choosing the next stage by progress is not a climb, so the climb flag stays off.
    EXPECT_FALSE(Global::isClimbTower);

    // Without a configuration nothing is selected, but the scene is still named (past the last chapter).
    SaveData::maxChapter = 6;
    // The stage after 6-1 would be 6-2, which has no configuration.
    SaveData::maxStage = 1;
    // Drops what the first selection may have logged, so the count below belongs to this call
    // alone.
    log.Clear();
    EXPECT_EQ(Global::GetNextSceneMsg(true, true), "ChallengeStage");
    EXPECT_EQ(log.Count("下一关配置信息未找到", lf::LogType::Error), 1);
    // Still the stage from the first selection. Had the failed one been applied, this would read
    // 2.
    EXPECT_EQ(Global::currStage, 1);
    // The same missing configuration makes the load answer false, whereas the name lookup above
    // still returned a scene name.
    EXPECT_FALSE(Global::LoadNextScene(false, false));
}

TEST_F(GlobalAssetTest, SelectionKeepsTheAnalyticsStageUnlessAsked) {
    // The fourth argument decides whether the analytics stage follows the selection and the fifth
    // marks a climb. With false and true, the current stage moves to 2-5 while the analytics
    // chapter keeps its 0.
    Global::SetSelecteStage(2, 5, nullptr, false, true);
    EXPECT_EQ(Global::currChapter, 2);
    EXPECT_EQ(Global::currStage, 5);
    EXPECT_TRUE(Global::isClimbTower);
    EXPECT_EQ(Global::pointCurrChapter, 0);
    Global::SetSelecteStage(3, 9, nullptr, true, false);
    EXPECT_EQ(Global::pointCurrChapter, 3);
    EXPECT_EQ(Global::pointCurrStage, 9);
}

TEST_F(GlobalAssetTest, DifficultValueByDefeatsIsLookedUpOnceUntilReset) {
    auto config = std::make_shared<GlobalConfig>();
    // The defeat count is the index into this list, and counts past the end use the last entry: 1
    // defeat gives 0.9, while 3 and 40 both give 0.8.
    config->DifficultValueList = {1, 0.9f, 0.8f};
    Global::SetGlobalConfig(config);
    Global::currChapter = 2;
    struct Case {
        int defeats;
        float value;
    } cases[] = {{0, 1}, {1, 0.9f}, {2, 0.8f}, {3, 0.8f}, {40, 0.8f}};
    for (const Case& c : cases) {
        // Defeats are stored per chapter, and the lookup uses the current chapter, which is why it
        // was set to 2 above.
        SaveData::SaveProcessInfo(static_cast<SectionMap>(2), c.defeats);
        // -1 means that no value has been looked up yet. Without it, the second row would still
        // read the first row's 1.
        Global::SetDifficultValue(-1);
        EXPECT_FLOAT_EQ(Global::DifficultValue(), c.value) << c.defeats;
    }
    // With no defeats a new lookup would give 1, so reading 0.8 below proves that the stored value
    // is used.
    SaveData::SaveProcessInfo(static_cast<SectionMap>(2), 0);
    EXPECT_FLOAT_EQ(Global::DifficultValue(), 0.8f);  // kept until the battle end sets -1
    EXPECT_EQ(log.Errors(), 0);

    Global::SetGlobalConfig(std::make_shared<GlobalConfig>());  // no table: neutral and logged
    // The stored 0.8 would otherwise hide the change of configuration, and the empty list would
    // never be read.
    Global::SetDifficultValue(-1);
    EXPECT_FLOAT_EQ(Global::DifficultValue(), 1);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(GlobalAssetTest, ClimbAndDailyMapsComeFromThePools) {
    SaveData::maxChapter = 1;
    SaveData::maxStage = 15;
    // Unlocking also starts the climb: it saves floor 1 and draws that floor's map from the maps
    // the player's progress has reached.
    Global::UnlockClimbSystem();
    EXPECT_EQ(SaveData::GetCurrClimbStage(), 1);
    const int map = SaveData::GetCurrClimbMap();
    // Progress 1-15 caps the draw at map 15. Multiples of ten are boss maps, so 10 is left out and
    // an ordinary floor can land on 6 to 9 or 11 to 15.
    EXPECT_GE(map, 6);
    EXPECT_LE(map, 15);
    EXPECT_NE(map % 10, 0);
    SaveData::SaveClimbStage(10);  // a tenth floor fights a boss
    // Map 10 is the one boss map up to 1-15, so this random draw has a single possible answer.
    EXPECT_EQ(Global::GetClimbMap(1, 15), 10);
    // The last argument asks for a boss map. None lies at or below 1-9, and -1 reports the empty
    // choice.
    EXPECT_EQ(Global::GetDailyMap(1, 9, true), -1);
    // Several boss maps lie within 2-50, so just the property they share can be checked.
    EXPECT_EQ(Global::GetDailyMap(2, 50, true) % 10, 0);
    Global::RefreshDailySystem();
    EXPECT_TRUE(SaveData::DailySystemIsUnlock());
    EXPECT_NE(SaveData::DailyMapIndex % 10, 0);
}

// Chapters 4 and 5 fill every seat before their first wave and their units sit just under what a full
// board holds, so the climb's own HP factor would beat any player there at once: a player at the last
// stage climbs on the first three chapters, and its boss floors on their first bosses, which a board
// kills, on both sides of each tenth floor.
TEST_F(GlobalAssetTest, AClimbFromTheLastStageDrawsTheFirstThreeChaptersAndTheirFirstBosses) {
    SaveData::maxChapter = 5;
    SaveData::maxStage = 50;
    // Stage 10 of chapters 1, 2 and 3. Map 60, for example, is chapter 59 / 50 + 1 = 2 and stage
    // 59 % 50 + 1 = 10.
    const std::set<int> bosses = {10, 60, 110};
    struct Case {
        int floor;
        bool boss;
    } cases[] = {{9, false}, {10, true}, {11, false}, {19, false}, {20, true}, {21, false}};
    for (const Case& c : cases) {
        // The draw takes its floor from the save and not from an argument, so the floor must be
        // stored before drawing.
        SaveData::SaveClimbStage(c.floor);
        std::set<int> seen;
        // Enough repeats for the set comparison below: with three equally likely bosses, the
        // chance that one of them stays away for 200 draws is negligible.
        for (int i = 0; i < 200; ++i) {
            const int map = Global::GetClimbMap(5, 50);
            seen.insert(map);
            if (c.boss) {
                EXPECT_TRUE(bosses.count(map)) << "floor " << c.floor << ": map " << map;
            } else {
                EXPECT_GE(map, 6) << "floor " << c.floor;
                // 149 is stage 3-49, the last ordinary map of the third chapter; 150 would already
                // be a boss.
                EXPECT_LE(map, 149) << "floor " << c.floor;
                EXPECT_NE(map % 10, 0) << "floor " << c.floor << ": map " << map;
            }
        }
        if (c.boss) {
            EXPECT_EQ(seen, bosses) << "floor " << c.floor << ": every first boss comes up";
        }
    }
}

TEST_F(GlobalAssetTest, TheBundleLoadsStrictlyAndTheTuningIsKept) {
    // Strictness is a setting of the store as a whole, so it goes on before the first load and off
    // again before the assertion that can leave the test early.
    lf::AssetStore::SetStrict(true);
    const GlobalConfig* config = Global::GetGlobalConfig();
    EXPECT_TRUE(lf::AssetStore::Load<ClimbStageCollection>("ABConfig/General", "ClimbStageCollection"));
    EXPECT_TRUE(Global::GetStageConfig(1, 1));
    lf::AssetStore::SetStrict(false);
    // Turns each logged line into a failure with its own text, so a broken asset is named. It runs
    // before the null check, which would otherwise end the test without these messages.
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.message;
    ASSERT_NE(config, nullptr);
    // The same address on a second call shows that the configuration is held and not loaded anew.
    EXPECT_EQ(Global::GetGlobalConfig(), config);
}

// Every list is as long as the lookups the game makes into it.
TEST_F(GlobalAssetTest, TheTuningListsAreLongEnough) {
    const GlobalConfig* c = Global::GetGlobalConfig();
    ASSERT_NE(c, nullptr);
    // One flag for each stage: 5 chapters of 50.
    EXPECT_EQ(c->BossStageList.size(), 250u);
    EXPECT_EQ(c->FightingEnemyHpValue.size(), 4u);
    EXPECT_EQ(c->ClimbEnemyHpValue.size(), 4u);
    EXPECT_EQ(c->ClimbBarrierHpValue.size(), 4u);
    // The highest daily index is itself used as an index, so a list needs one entry more than that
    // number.
    const std::size_t dailies = Global::maxDailyStageIndex + 1;
    EXPECT_GE(c->DailyEnemyHpValue.size(), dailies);
    EXPECT_GE(c->DailyBarrierHpValue.size(), dailies);
    EXPECT_GE(c->AwardKeyList.size(), dailies);
    // Keys and counts are parallel lists: entry i of one belongs to entry i of the other.
    EXPECT_EQ(c->AwardCountList.size(), c->AwardKeyList.size());
    // Each permitted revive has a price and an energy reward of its own, so both lists must reach
    // the revive limit.
    EXPECT_GE(c->reviveNeedDiamond.size(), static_cast<std::size_t>(c->reviveLimt));
    EXPECT_GE(c->reviveRewardEnergy.size(), static_cast<std::size_t>(c->reviveLimt));
    ASSERT_EQ(c->FirstTwoChapterStages.size(), 2u);
    // The first chapter is shown as two, and the two parts together must cover its stages exactly.
    EXPECT_EQ(c->FirstTwoChapterStages[0] + c->FirstTwoChapterStages[1], Global::StageCountEachChapter);
    EXPECT_EQ(c->ChapterName.size(),
              static_cast<std::size_t>(Global::maxChapterCount + 1));  // shown chapters
    EXPECT_EQ(c->ChapterBPPrice.size(), static_cast<std::size_t>(Global::maxChapterCount));
    EXPECT_EQ(c->towerUnlockChapterDictValue.size(), c->towerUnlockDictKey.size());
    EXPECT_EQ(c->towerUnlockStageDictValue.size(), c->towerUnlockDictKey.size());
    // A set drops duplicates, so equal sizes prove that no tower is listed twice.
    EXPECT_EQ(std::set<std::string>(c->towerUnlockDictKey.begin(), c->towerUnlockDictKey.end()).size(),
              c->towerUnlockDictKey.size());
    EXPECT_EQ(c->SkillUnlockHeroLevelNeedList.size(), 4u);
    EXPECT_EQ(c->SkillUpHeroLevelNeedList.size(), static_cast<std::size_t>(Global::MaxHeroSkillLevel));
    // Going from level 1 to the maximum takes one step fewer than there are levels, hence the -1.
    EXPECT_GE(c->SkillUpResourceCostNeedList.size(), static_cast<std::size_t>(Global::MaxHeroSkillLevel - 1));
    // A requirement above the highest hero level could never be met, and the skill would stay
    // locked.
    for (int level : c->SkillUnlockHeroLevelNeedList)
        EXPECT_LE(level, Global::MaxHeroLevel);
    for (int level : c->SkillUpHeroLevelNeedList)
        EXPECT_LE(level, Global::MaxHeroLevel);
    EXPECT_EQ(c->UpStarAtkList.size(), static_cast<std::size_t>(Global::MaxHeroStar));
    EXPECT_EQ(c->TowerBuildTalentNameArray.size(), 3u);
    EXPECT_EQ(c->ShopMoneyToDiamond.size(), 4u);
    EXPECT_GE(c->sellGoldList.size(), 4u);
    EXPECT_EQ(c->consumDiaForCoin.size(), c->sellGoldList.size());
    EXPECT_EQ(c->emergencyGiftContent.size(), 3u);
    EXPECT_EQ(c->newBoyGiftContent.size(), 4u);
    EXPECT_EQ(c->ADFortuneCount.size(), 6u);
    EXPECT_EQ(c->propCostArray.size(), 3u);
    EXPECT_EQ(c->fightPreparePropList.size(), 3u);
    // Contents read by position.
    const AwardType emergency[] = {AwardType::Prop, AwardType::Prop, AwardType::Energy};
    const char* emergencyKeys[] = {"1", "3", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c->emergencyGiftContent[i].awardType, emergency[i]) << i;
        EXPECT_EQ(c->emergencyGiftContent[i].rewardThingType, emergencyKeys[i]) << i;
        EXPECT_GT(c->emergencyGiftContent[i].addValue, 0) << i;
    }
    const AwardType newBoy[] = {AwardType::Gold, AwardType::Diamond, AwardType::Prop, AwardType::Prop};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c->newBoyGiftContent[i].awardType, newBoy[i]) << i;
    EXPECT_EQ(c->newBoyGiftContent[2].rewardThingType, "1");
    EXPECT_EQ(c->newBoyGiftContent[3].rewardThingType, "3");
    // The diamond packs give what their product ids say.
    const float gems[] = {200, 420, 2300, 5000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c->ShopMoneyToDiamond[i].GetResource, ResourceType::Diamond);
        EXPECT_FLOAT_EQ(c->ShopMoneyToDiamond[i].GetCount, gems[i]);
        // The cast to int matters because a float would print as "200.000000". The dot in front
        // keeps 200 from matching the tail of a longer number such as 4200.
        EXPECT_NE(Global::skuArray[i].find("." + std::to_string(static_cast<int>(gems[i])) + "gems."),
                  std::string::npos);
    }
    EXPECT_FALSE(c->DifficultValueList.empty());
    EXPECT_FALSE(c->BarrierHpList.empty());
    EXPECT_FALSE(c->EnergyList.empty());
    // The first stage's barrier reads its HP and energy levels from the lists.
    std::shared_ptr<const StageConfig> first = Global::GetStageConfig(1, 1);
    ASSERT_TRUE(first);
    for (int y = 0; y < Global::maxRow; ++y)
        for (int x = 0; x < Global::maxCol; ++x) {
            const MapPoint& cell = first->mapConfig.Cell(x, y);
            // The two levels are checked for barrier cells alone; other kinds of cell are passed
            // over.
            if (cell.main != MapMain::Barrier) continue;
            // The bound is inclusive, which fits levels counted from 1: with a list of 10 entries,
            // level 10 passes and 11 fails.
            EXPECT_LE(cell.MapFive, static_cast<int>(c->BarrierHpList.size()));
            EXPECT_LE(cell.MapFour, static_cast<int>(c->EnergyList.size()));
        }
}

TEST_F(GlobalAssetTest, BalanceOfTheTuning) {
    const GlobalConfig* c = Global::GetGlobalConfig();
    ASSERT_NE(c, nullptr);
    // Defeats only ever soften a chapter.
    for (std::size_t i = 1; i < c->DifficultValueList.size(); ++i)
        EXPECT_LE(c->DifficultValueList[i], c->DifficultValueList[i - 1]);
    // Barriers get harder with their level; revives get dearer.
    for (std::size_t i = 1; i < c->BarrierHpList.size(); ++i)
        EXPECT_GT(c->BarrierHpList[i], c->BarrierHpList[i - 1]);
    for (std::size_t i = 1; i < c->reviveNeedDiamond.size(); ++i)
        EXPECT_GT(c->reviveNeedDiamond[i], c->reviveNeedDiamond[i - 1]);
    // The hidden difficulty stays near 1 for the deficits stages are built for.
    for (long long d : {0LL, 500LL, 1500LL, 5000LL}) {
        // With the player's value at 0, the stage's value is the whole deficit. The first case, 0,
        // has no deficit and gives the neutral 1.
        float f = c->GetHiddenFightingPercent(0, d);
        EXPECT_GT(f, 0.8f) << d;
        EXPECT_LE(f, 1.0f) << d;
    }
    // Bosses: every tenth stage, the first half of chapter 1 ends on one.
    EXPECT_TRUE(c->IsBossStage(1, c->FirstTwoChapterStages[0]));
    // One boss in every ten of the 250 stages makes 25.
    EXPECT_EQ(std::count(c->BossStageList.begin(), c->BossStageList.end(), true), 25);
    // Selling never returns more than was paid.
    EXPECT_GT(c->TowerSalePercent, 0);
    // A share strictly between 0 and 1 gives something back for a sale, yet less than the price.
    EXPECT_LT(c->TowerSalePercent, 1);
    // The first tower is free from the start; every tower unlocks inside the game.
    EXPECT_EQ(c->towerUnlockDictKey.front(), "T201");
    EXPECT_EQ(c->towerUnlockStageDictValue.front(), 0);
    for (std::size_t i = 0; i < c->towerUnlockDictKey.size(); ++i) {
        EXPECT_GE(c->towerUnlockChapterDictValue[i], 1);
        EXPECT_LE(c->towerUnlockChapterDictValue[i], Global::maxChapterCount);
        EXPECT_LT(c->towerUnlockStageDictValue[i], Global::StageCountEachChapter);
    }
    // The climb's normal pool holds the stage the climb starts on when no map was saved.
    const auto pools = lf::AssetStore::Load<ClimbStageCollection>("ABConfig/General", "ClimbStageCollection");
    ASSERT_TRUE(pools);
    // Map 11 is stage 1-11. ASSERT on the line before guards this access to the pool.
    EXPECT_NE(std::find(pools->ClimbNormalPool.begin(), pools->ClimbNormalPool.end(), 11),
              pools->ClimbNormalPool.end());
    // Maps count from 1, so 1 is taken off before dividing. For map 50 this gives 49 / 50 + 1 = 1
    // and 49 % 50 + 1 = 50; without it, the result would be 2-1.
    for (int m : pools->ClimbBossPool)
        EXPECT_TRUE(c->IsBossStage((m - 1) / 50 + 1, (m - 1) % 50 + 1)) << m;
    for (int m : pools->ClimbNormalPool)
        EXPECT_FALSE(c->IsBossStage((m - 1) / 50 + 1, (m - 1) % 50 + 1)) << m;
}

}  // namespace
