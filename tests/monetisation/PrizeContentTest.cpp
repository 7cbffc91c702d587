// The reward rolls, seeded: the weighted draw's rules on small tables, the pools that leave out what can
// no longer grow, the missing tables, and the chests and the special sale of the game's content.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "towers/talents/TowerTalentCollection.h"

namespace lf::test {
namespace {

// Small hand-made tables, built row by row here, are fed to PrizeContent's draws, and the awards
// are checked by kind and amount; later tests use the game's own tables. A draw depends on three
// things outside its table: the random state, which the fixture seeds, the saved levels and stars,
// which decide what can still grow, and the battle pass hook. GetAwards also works on the table it
// is handed and removes rows from it, so the tests either pass a fresh copy or look at what is
// left.
SingleRandomData Row(const char* code, int min, int max, int weight) {
    SingleRandomData row;
    row.RandomType = code;
    row.MinValue = min;
    row.MaxValue = max;
    row.Weight = weight;
    return row;
}

class PrizeContentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixed seed makes each run roll the same numbers, so checks that an item turns up in
        // some hundred draws cannot fail by chance on one run and pass on the next.
        Random::InitState(39);
    }
    // `draws` single draws from fresh copies of `table`.
    static std::vector<Award> Draw(const std::vector<SingleRandomData>& table, int draws) {
        std::vector<Award> all;
        for (int i = 0; i < draws; ++i) {
            // GetAwards takes rows that give nothing out of its table. Without a new copy for each
            // draw, a row dropped once would be absent from the later ones.
            std::vector<SingleRandomData> copy = table;
            for (Award& a : PrizeContent::GetAwards(copy, 1))
                all.push_back(a);
        }
        return all;
    }
    // Repeats collapse in the set: it tells which items came, not how often.
    static std::set<std::string> Items(const std::vector<Award>& awards) {
        std::set<std::string> items;
        for (const Award& a : awards)
            items.insert(a.rewardThingType);
        return items;
    }
};

TEST_F(PrizeContentTest, TheDrawGivesTiesToTheLaterRowAndNeverPicksAWeightlessRowBesideAWeightedOne) {
    struct Case {
        const char* name;
        std::vector<SingleRandomData> table;
        std::set<std::string> expected;
    };
    // An expected set must match exactly. For weights 3, 0, 3 both "2" and "3" have to come within
    // the 300 draws, and a single "1" fails the case.
    const Case cases[] = {
        {"weight 0 first", {Row("I01", 1, 1, 0), Row("I03", 1, 1, 5)}, {"3"}},
        {"weight 0 last", {Row("I03", 1, 1, 5), Row("I01", 1, 1, 0)}, {"3"}},
        {"weight 0 between", {Row("I02", 1, 1, 3), Row("I01", 1, 1, 0), Row("I03", 1, 1, 3)}, {"2", "3"}},
        {"all weights 0: the last row",
         {Row("I01", 1, 1, 0), Row("I02", 1, 1, 0), Row("I03", 1, 1, 0)},
         {"3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Items(Draw(c.table, 300)), c.expected) << c.name;
}

TEST_F(PrizeContentTest, AmountsRunFromMinValueToMaxValueBothIncluded) {
    std::map<int, int> seen;
    for (const Award& a : Draw({Row("I01", 1, 3, 1)}, 600))
        ++seen[static_cast<int>(a.addValue)];
    // The size has to be checked before the lines below, because seen[1] and seen[3] would
    // themselves add a missing key. Three keys with both ends present leave room for just one
    // other amount.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0) << "MaxValue itself can come";
    for (const Award& a : Draw({Row("I02", 2, 2, 1)}, 50))
        EXPECT_EQ(a.addValue, 2);
}

TEST_F(PrizeContentTest, ARowThatGivesNothingDropsOutAndAnExhaustedTableGives500GoldASlot) {
    // At 1000 to 1 the row "x" is all but sure to be picked first. It gives nothing, so the slot
    // is drawn again from the remaining rows, and all five slots end with the I02 row, which stays
    // in the table after being drawn.
    std::vector<SingleRandomData> table = {Row("x", 1, 1, 1000), Row("I02", 4, 4, 1)};
    const std::vector<Award> drawn = PrizeContent::GetAwards(table, 5);
    ASSERT_EQ(drawn.size(), 5u);
    for (const Award& a : drawn) {
        EXPECT_EQ(a.awardType, AwardType::Prop);
        EXPECT_EQ(a.rewardThingType, "2");
    }
    ASSERT_EQ(table.size(), 1u) << "the dead row left the working table";

    // None of these codes gives an award, so the table empties during the draw and each of the 3
    // slots still gets its 500 gold.
    std::vector<SingleRandomData> dead = {Row("1", 1, 1, 5), Row("2", 1, 1, 5), Row("TTW", 1, 1, 5)};
    const std::vector<Award> gold = PrizeContent::GetAwards(dead, 3);
    ASSERT_EQ(gold.size(), 3u);
    for (const Award& a : gold) {
        EXPECT_EQ(a.awardType, AwardType::Gold);
        EXPECT_EQ(a.addValue, 500);
    }
    EXPECT_TRUE(dead.empty());
}

TEST_F(PrizeContentTest, I00GivesProps1And3NeverProp2) {
    // The row is alone in its table, so each of the 400 draws picks it and the spread seen comes
    // from the code I00 itself.
    const std::set<std::string> items = Items(Draw({Row("I00", 1, 1, 1)}, 400));
    EXPECT_EQ(items, (std::set<std::string>{"1", "3"}));
}

TEST_F(PrizeContentTest, APassRowStopsAtThePassesLevelCountAndItsWeightGoesToTheOthers) {
    // Each pass is given 3 levels, so a saved level of 2 still takes points and a level of 3 is
    // complete.
    GameHooks::Get().BattlePassLevelCount.Register([](BattlePassType) -> std::optional<int> { return 3; });
    const std::vector<SingleRandomData> table = {Row("bp02", 1, 1, 1000), Row("I01", 1, 1, 1)};
    SaveData::SavePassLevel(BattlePassType::bp02, 2);
    const std::vector<Award> below = Draw(table, 20);
    // Only the first draw is checked, since the I01 row keeps a chance of 1 in 1001 and may
    // rightly come among the 20.
    EXPECT_EQ(below.front().awardType, AwardType::BPResource);
    EXPECT_EQ(below.front().rewardThingType, "bp02");
    SaveData::SavePassLevel(BattlePassType::bp02, 3);
    for (const Award& a : Draw(table, 20))
        EXPECT_EQ(a.awardType, AwardType::Prop) << "a completed pass gives no points";
    // An unreadable pass code gives nothing and says so.
    EXPECT_FALSE(PrizeContent::GetRandomContent("bp09"));
    EXPECT_TRUE(log.Contains("\"bp09\" names no battle pass"));
}

TEST_F(PrizeContentTest, MaxedTalentsAndGrownHeroesAreLeftOutOfTheirPools) {
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    ASSERT_TRUE(catalogue);
    const std::vector<std::string> general = catalogue->GetGeneralTalentListID();
    ASSERT_GE(general.size(), 2u);
    // Starts at 1 to leave general[0] as the one talent that can still grow; the 30 rolls below
    // must then all name it.
    for (size_t i = 1; i < general.size(); ++i)
        SaveData::SaveTalentWallLevel(general[i], Global::MaxTalentWallLevel, false);
    for (int i = 0; i < 30; ++i) {
        const std::optional<Award> award = PrizeContent::GetRandomContent("TTW3");
        ASSERT_TRUE(award);
        EXPECT_EQ(award->rewardThingType, general[0]);
    }
    SaveData::SaveTalentWallLevel(general[0], Global::MaxTalentWallLevel, false);
    // With the pool empty the two calls differ: GetRandomContent returns no award, which lets a
    // table drop the row, while GetSingleRandomTalent must return one and falls back to gold.
    EXPECT_FALSE(PrizeContent::GetRandomContent("TTW3"));
    EXPECT_EQ(PrizeContent::GetSingleRandomTalent("TTW3").awardType, AwardType::Gold);
    EXPECT_EQ(catalogue->GetGeneralTalentListID(), general) << "the catalogue's list is never changed";

    // Heroes: at level 50 or at five stars a hero takes no pieces.
    for (HeroClass hero : {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero4})
        SaveData::SaveHeroLevel(hero, Global::MaxHeroLevel, false);
    // Hero5 is shut out by stars and the three above by level, so both limits are exercised and
    // only Hero3 is left to take pieces.
    SaveData::SaveHeroStar(HeroClass::Hero5, Global::MaxHeroStar);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PrizeContent::GetRandomContent("HeroPiece00")->rewardThingType, "Hero3");
    SaveData::SaveHeroStar(HeroClass::Hero3, Global::MaxHeroStar);
    EXPECT_FALSE(PrizeContent::GetRandomContent("HeroPiece00"));
}

TEST_F(PrizeContentTest, AChestOfCodesThatGiveNothingHolds500GoldADraw) {
    // The game's silver chest once every general talent is maxed still draws; a table of dead codes
    // gives only gold.
    std::vector<SingleRandomData> dead = {Row("1", 1, 1, 1), Row("TTW3", 1, 1, 1)};
    // TTW3 is a dead code only while every general talent is at its maximum; with one below it,
    // the chest could hold a talent.
    for (const std::string& id : TowerTalentCollection::TCol()->GetGeneralTalentListID())
        SaveData::SaveTalentWallLevel(id, Global::MaxTalentWallLevel, false);
    ChestInfo info;
    // The award list is summed by kind into the chest's fields: four awards of 500 become a
    // goldCount of 2000.
    PrizeContent::ChangeRewardListToChestInfo(PrizeContent::GetAwards(dead, 4), info);
    EXPECT_EQ(info.goldCount, 2000);
    EXPECT_EQ(info.diamondCount + info.I01Count + info.I02Count + info.I03Count, 0);
    EXPECT_TRUE(info.TalentDict.empty());
    EXPECT_TRUE(info.HeroPieceDict.empty());
}

TEST_F(PrizeContentTest, TheGamesChestsDrawTheirCountsAtTheirLevel) {
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    ASSERT_TRUE(tuning);
    struct Case {
        int level;
        int expectedLevel;
        int draws;
    };
    // Level 7 has no chest of its own and is expected to give the level 1 chest with the silver
    // count.
    for (const Case c : {Case{1, 1, tuning->chestSilverCount}, Case{2, 2, tuning->chestGoldCount},
                         Case{3, 3, tuning->chestDiamondCount}, Case{7, 1, tuning->chestSilverCount}}) {
        const ChestInfo info = PrizeContent::GetChestContentByChestLevel(c.level);
        EXPECT_EQ(info.chestLevel, c.expectedLevel);
        // A rough count to show that the chest is not empty. Gold counts once per 500, and a
        // talent or hero once however many pieces it has, so the sum is not the number of draws.
        int pieces = info.I01Count + info.I02Count + info.I03Count + info.goldCount / 500;
        for (const auto& [id, n] : info.TalentDict)
            pieces += n > 0 ? 1 : 0;
        for (const auto& [hero, n] : info.HeroPieceDict)
            pieces += n > 0 ? 1 : 0;
        EXPECT_GT(pieces, 0) << "level " << c.level;
        // A draw adds at most one new talent or hero, and repeats share an entry, so the draw
        // count is an upper limit and not an exact size.
        EXPECT_LE(static_cast<int>(info.TalentDict.size() + info.HeroPieceDict.size()), c.draws);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PrizeContentTest, AFreshSaleStartsWithTheAdCellThenProps1And3AndPricesThePaidCells) {
    // The sale is rolled anew each time, so ten rolls check that the fixed cells stay in place
    // while the others vary.
    for (int roll = 0; roll < 10; ++roll) {
        const std::vector<OutletIfo> cells = PrizeContent::GetSpSellGoods();
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_TRUE(cells[0].isAdCell);
        EXPECT_EQ(cells[0].price, 0);
        EXPECT_EQ(cells[0].ResourceType, ResourceType::None);
        EXPECT_EQ(cells[1].cellId, "I01");
        EXPECT_EQ(cells[2].cellId, "I03");
        // Starts at 1 because cell 0, the ad cell, is the one without a price or a currency.
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_FALSE(cells[i].isAdCell);
            EXPECT_NE(cells[i].ResourceType, ResourceType::None)
                << "cell " << i << " " << cells[i].cellId.value_or("");
            EXPECT_GT(cells[i].price, 0);
        }
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PrizeContentTest, MissingChestAndSaleTablesDrawAsEmptyOnesAndSaySo) {
    const GlobalConfig* tuning = Global::GetGlobalConfig();  // kept: only the prize tables go missing
    ASSERT_TRUE(tuning);
    ContentFolder empty;
    // This gives the Prize folder a file but no table, so looking up C02, Outlet01 or Outlet02
    // finds nothing.
    empty.Write("GameRes/ABConfig/Prize/README.md", "no tables");
    const ChestInfo chest = PrizeContent::GetGoldChestContent();
    EXPECT_EQ(chest.chestLevel, 2);
    // A missing table acts like an exhausted one: each of the chest's draws falls back to 500
    // gold.
    EXPECT_EQ(chest.goldCount, 500 * tuning->chestGoldCount);
    EXPECT_TRUE(log.Contains("the chest table ABConfig/Prize/C02 is missing"));

    const std::vector<OutletIfo> cells = PrizeContent::GetSpSellGoods();
    ASSERT_EQ(cells.size(), 6u);
    // Without tables there is no ad cell to put first, so even cell 0 is a plain 500 gold, and the
    // sale keeps its six cells.
    EXPECT_EQ(cells[0].awardType, AwardType::Gold);
    EXPECT_EQ(cells[0].value, 500);
    EXPECT_TRUE(log.Contains("the sale table ABConfig/Prize/Outlet01 is missing"));
    EXPECT_TRUE(log.Contains("the sale table ABConfig/Prize/Outlet02 is missing"));
}

TEST_F(PrizeContentTest, AStagesClearRewardIsFourDrawsOfItsList) {
    StageConfig config;
    // "x" outweighs I01 by 100 to 1 but gives nothing, so all four awards must come from I01 with
    // its fixed amount of 2.
    config.randomRewardList = {Row("I01", 2, 2, 1), Row("x", 1, 1, 100)};
    const std::array<Award, 4> awards = PrizeContent::GetStageThroughReward(config);
    for (const Award& a : awards) {
        EXPECT_EQ(a.awardType, AwardType::Prop);
        EXPECT_EQ(a.addValue, 2);
    }
    // Both rows are still there, so the dead row was dropped from a copy; a stage can be cleared
    // again with its full list.
    EXPECT_EQ(config.randomRewardList.size(), 2u) << "the stage's own list is not changed";
}

TEST_F(PrizeContentTest, TheSameSeedRepeatsARoll) {
    Random::InitState(7);
    const ChestInfo first = PrizeContent::GetDiamondChestContent();
    // Seeding again right before the second roll is what makes the two equal; otherwise it would
    // go on from where the first one left the sequence.
    Random::InitState(7);
    const ChestInfo second = PrizeContent::GetDiamondChestContent();
    EXPECT_EQ(first.I01Count, second.I01Count);
    EXPECT_EQ(first.I03Count, second.I03Count);
    EXPECT_EQ(first.TalentDict, second.TalentDict);
    EXPECT_EQ(first.HeroPieceDict, second.HeroPieceDict);
}

}  // namespace
}  // namespace lf::test
