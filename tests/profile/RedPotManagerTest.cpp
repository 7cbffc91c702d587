/*
 * Checks the rules that decide whether a red dot is shown for heroes, talents, chapter passes and
 * daily tasks. Each test puts levels, currencies, pieces or claims into SaveData and asks
 * RedPotManager, which combines them with the hero table in HeroState, the callbacks in GameHooks
 * or the task assets. Many tables of cases reuse one store, so a row must set or clear whatever
 * its answer depends on.
 */
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/GameHooks.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/HeroState.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

// The hero rule over a hero table of its own: level 1 costs 100 gold, level 2 costs 20 diamonds and
// needs 2 stars (a star-up of 10 pieces).
class RedPotManagerTest : public EngineTest {
  protected:
    // The lists are indexed by level minus one, so level 2 reads the second cost, 20, and the
    // second star need, 2. Hero2 starts unlocked with one star, which is enough for level 1 but
    // makes level 2 a star-up.
    void SetUp() override {
        EngineTest::SetUp();
        auto config = std::make_shared<HeroDataCollection>();
        config->UpCostTypeList = {1, 2};
        config->UpCostValueList = {100, 20};
        config->LevelUpNeddStar = {1, 2};
        UpStarMsg starUp;
        starUp.starLevel = 2;
        starUp.needPieceCount = 10;
        config->upStarMsgList = {starUp};
        HeroState::Get().heroConfig = config;
        SaveData::SaveHeroLevel(HeroClass::Hero2, 1, false);
        SaveData::SaveHeroStar(HeroClass::Hero2, 1);
    }
    // Sets the balance instead of adding to it; the tests rely on this to lower an amount between
    // two checks.
    static void Gold(int n) { SaveData::SaveResourceCount(ResourceType::Gold, n, 0, false); }
    static void Diamonds(int n) { SaveData::SaveResourceCount(ResourceType::Diamond, n, 0, false); }
};

// The rows sit on both sides of each limit: 100 and 99 gold, 10 and 9 pieces, 20 and 19 diamonds.
// For a star-up both the currency and the pieces must suffice. At level 50 the answer is no,
// however much is owned.
TEST_F(RedPotManagerTest, TheHeroRule) {
    struct Case {
        const char* what;
        int level, gold, diamonds, pieces;
        bool dot;
    } cases[] = {
        {"level 1, gold enough", 1, 100, 0, 0, true},
        {"level 1, one gold short", 1, 99, 0, 0, false},
        {"level 2, a star-up with its pieces", 2, 0, 20, 10, true},
        {"level 2, too few pieces", 2, 0, 20, 9, false},
        {"level 2, the diamonds short", 2, 0, 19, 10, false},
        {"at the level cap", 50, 1000, 1000, 100, false},
    };
    for (const Case& c : cases) {
        SaveData::SaveHeroLevel(HeroClass::Hero2, c.level, false);
        Gold(c.gold);
        Diamonds(c.diamonds);
        // The row's pieces replace those of the row before, so the case with 9 does not profit
        // from the earlier 10.
        SaveData::SaveHeroPiece(HeroClass::Hero2, c.pieces);
        EXPECT_EQ(RedPotManager::CheckHeroLevelUp(HeroClass::Hero2), c.dot) << c.what;
    }
    EXPECT_FALSE(RedPotManager::CheckHeroLevelUp(HeroClass::Hero4)) << "a locked hero";
}

// The three towers cover the ways a talent drops out or qualifies: TTW101 is at its cap, T301 has
// no special talent, and TTW201 alone can step, first by a star-up and then by plain progress.
TEST_F(RedPotManagerTest, TheTalentRuleSkipsTowersThatCannotStepAndStopsAtTheFirstThatCan) {
    SaveData::SaveTowerUnlock("T101");
    SaveData::SaveTowerUnlock("T201");
    SaveData::SaveTowerUnlock("T301");
    GameHooks::Get().SpTalentOfTower.Register([](const std::string& tower) -> std::optional<std::string> {
        if (tower == "T101") return "TTW101";
        if (tower == "T201") return "TTW201";
        return "";  // a tower without a special talent
    });
    // Without the cost table nothing is priced: no dot, and the log says why.
    GameHooks::Get().TalentUpCostOf.Clear();
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("GameHooks.TalentUpCostOf: nothing is registered"));

    // Each step is priced by the talent's own rarity, at the level it leads to.
    GameHooks::Get().TalentRarity.Register([](std::string_view) -> std::optional<int> { return 3; });
    GameHooks::Get().TalentUpCostOf.Register([](int rarity, int level) -> std::optional<TalentUpCost> {
        // Checked inside the callback, because the rarity passed to the price lookup cannot be
        // seen from the result of CheckCanUpTalent.
        EXPECT_EQ(rarity, 3);
        TalentUpCost cost;
        cost.upStarCostPiece = 5;
        cost.upStarCostType = ResourceType::Gold;
        cost.upStarCostNum = 50;
        cost.upLevelCostType = ResourceType::Gold;
        cost.upLevelCostNum = 10 * level;
        return cost;
    });
    SaveData::SaveTalentWallLevel("TTW101", 5, false);  // at the cap: skipped
    SaveData::SaveTalentWallLevel("TTW201", 1, false);
    // A star-up has its own price of 5 pieces and 50 gold. The 60 gold set below covers it, so the
    // pieces alone decide: 4 fail and 5 pass.
    SaveData::SaveTalentUpProgress("TTW201", 10);  // a star-up is due
    Gold(60);
    SaveData::SaveTowerTalentPieceCount("TTW201", 4);
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent()) << "too few pieces";
    SaveData::SaveTowerTalentPieceCount("TTW201", 5);
    EXPECT_TRUE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("升星TTW201"));

    SaveData::SaveTalentUpProgress("TTW201", 3);  // a progress step at level 1 is priced at level 2: 20 gold
    Gold(19);
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent());
    Gold(20);
    EXPECT_TRUE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("升进度TTW201"));
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The hero rule's parts, read over the fixture's table: level 1 costs 100 gold with no star-up, level 2
// costs 20 diamonds and is a star-up of 10 pieces.
TEST_F(RedPotManagerTest, TheHeroRulesParts) {
    // A row checks the price, the star-up test and the star-up record together, since they must
    // agree: only level 2, which needs 2 stars while 1 is held, is a star-up and has a record.
    // Level 3 lies past the two-entry table and yields no currency and a cost of 0.
    struct Case {
        const char* what;
        int level;
        ConsumeType type;
        int cost;
        bool upStar;
        int pieces;  // -1: no star-up record
    } cases[] = {
        {"level 1, its one star held: no star-up record", 1, ConsumeType::Gold, 100, false, -1},
        {"level 2, a star-up to 2 stars", 2, ConsumeType::Diamond, 20, true, 10},
        {"an unset level reads as level 1", 0, ConsumeType::Gold, 100, false, -1},
        {"past the table", 3, ConsumeType::None, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::SaveHeroLevel(HeroClass::Hero2, c.level, false);
        // Both outputs start with values that no row expects, so GetCurrConsume must write them in
        // every case, also past the end of the table.
        ConsumeType type = ConsumeType::AD;
        int cost = -1;
        RedPotManager::GetCurrConsume(HeroClass::Hero2, type, cost);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(cost, c.cost);
        EXPECT_EQ(RedPotManager::IsUpStar(HeroClass::Hero2), c.upStar);
        const std::optional<UpStarMsg> starUp = RedPotManager::GetUpStarMsg(HeroClass::Hero2);
        EXPECT_EQ(starUp ? starUp->needPieceCount : -1, c.pieces);
    }
}

// Heroes unlocked by one row stay unlocked for the next. The Hero5 row has to come first, because
// its negative answer needs Hero4 to be still locked and Hero2 at the cap.
TEST_F(RedPotManagerTest, AllHeroesAsksGirlToHero4Only) {
    struct Case {
        const char* what;
        HeroClass hero;
        bool dot;
    } cases[] = {
        {"only Hero5 can", HeroClass::Hero5, false},
        {"Hero4 can level up", HeroClass::Hero4, true},
        {"Hero2 can level up", HeroClass::Hero2, true},
    };
    // Hero2 starts at the cap; each case unlocks one more hero at level 1 (a hero is unlocked once it
    // has a level), with gold for its first level.
    SaveData::SaveHeroLevel(HeroClass::Hero2, 50, false);
    Gold(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::SaveHeroLevel(c.hero, 1, false);
        // One star meets the need of level 1, so the 100 gold is the only condition left.
        SaveData::SaveHeroStar(c.hero, 1);
        EXPECT_EQ(RedPotManager::CheckAllHeroUp(), c.dot);
    }
}

TEST_F(RedPotManagerTest, TheTalentStarUpIsAtProgressTen) {
    // The overload taking a talent ID looks at the saved progress: 9 is still a progress step and
    // 10 is a star-up. The row with 0 comes after the 10, so it also shows that the answer follows
    // the progress back down.
    for (const auto& [progress, upStar] : {std::pair{9, false}, std::pair{10, true}, std::pair{0, false}}) {
        SaveData::SaveTalentUpProgress("TTW305", progress);
        EXPECT_EQ(RedPotManager::IsUpStar("TTW305"), upStar) << progress;
    }
}

// Rewards are numbered from 0, and those below the current level can be claimed: level 3 opens 0,
// 1 and 2. A missing free claim gives a dot by itself, a missing paid claim only when the pass is
// owned, as with paid reward 1 in the second row. The order of the claims does not matter.
TEST_F(RedPotManagerTest, ThePassRule) {
    struct Case {
        const char* what;
        bool record;
        int level;
        std::vector<int> normal, super;
        bool owned, dot;
    } cases[] = {
        {"level 3, free 0 to 2 claimed, not owned", true, 3, {0, 1, 2}, {}, false, false},
        {"level 3, owned, paid 0 and 2 claimed", true, 3, {0, 1, 2}, {0, 2}, true, true},
        {"level 3, a free claim missing", true, 3, {0, 2}, {}, false, true},
        {"level 3, owned, all claimed", true, 3, {2, 1, 0}, {0, 1, 2}, true, false},
        {"level 0", true, 0, {}, {}, true, false},
        {"no record", false, 3, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the pass of the row before; otherwise the row without a record would still find
        // one.
        SaveData::dictBPGetMsg.Clear();
        if (c.record) {
            BPGetInfomation pass;
            pass.currentLv = c.level;
            pass.NormalGet = c.normal;
            pass.SuperGet = c.super;
            pass.havePass = c.owned;
            SaveData::dictBPGetMsg.Set(BattlePassType::bp02, pass);
        }
        EXPECT_EQ(RedPotManager::CheckChapterBp(BattlePassType::bp02), c.dot);
    }
}

// Over the game's own tasks: D101's goal is 2000 gold spent.
TEST_F(RedPotManagerTest, TheDailyTaskRule) {
    struct Case {
        const char* what;
        const char* id;
        int value;
        DailyTaskState state;
        bool dot;
    } cases[] = {
        {"goal reached, not claimed", "D101", 2000, DailyTaskState::Doing, true},
        {"past the goal", "D101", 7000, DailyTaskState::Doing, true},
        {"one short", "D101", 1999, DailyTaskState::Doing, false},
        {"claimed", "D101", 2000, DailyTaskState::Done, false},
        {"a task without its asset", "D999", 2000, DailyTaskState::Doing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::ClearDailyTasks();
        // A second task with no progress stands beside the tested one in each row. It never earns
        // a dot, so the rule has to look at all the tasks and not judge by this one.
        SaveData::SaveSingleDailyTask("D201", 0);
        SaveData::SaveSingelDailyTaskStatus("D201", DailyTaskState::Doing);
        // The value and the state are saved separately and both count: 2000 with Doing gives a
        // dot, the same 2000 with Done does not. D999 has no asset and so no goal to reach, and
        // gives none at any value.
        SaveData::SaveSingleDailyTask(c.id, c.value);
        SaveData::SaveSingelDailyTaskStatus(c.id, c.state);
        EXPECT_EQ(RedPotManager::CheckDailyTaskRed(), c.dot);
    }
}

}  // namespace
}  // namespace lf::test
