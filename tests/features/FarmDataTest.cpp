// The farm's rules over the game's own task assets: the draw of new tasks, the open prefix of a pool,
// the free towers, feasibility and automatic filling, and the tower unlock recount.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "features/farm/FarmDataCenter.h"
#include "features/farm/QuestCollection.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"
#include "towers/talents/TowerTalentCollection.h"

namespace lf::test {
namespace {

// Checks the quest pools and the farm's rules on two levels. QuestCollection is called directly,
// with the roll, chapter and excluded ids as arguments, while FarmDataCenter also answers from
// SaveData: the day's count, the unlocked towers and those away on a task. The fixture loads the
// profile, sets the progress and hands the assets to FarmDataCenter before a test body runs. Tests
// then change SaveData directly and read the effect back from it, so the order of saves and draws
// within a test matters.
std::shared_ptr<const QuestCollection> Collection() {
    return AssetStore::Load<QuestCollection>(QuestCollection::kBundle, QuestCollection::kName);
}

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes a tower of whatever class; the parameter is text here as in Of, which writes the class's
// enum number as a string.
QuestRequire Any() {
    return {QuestRequireType::Anything, "0"};
}
QuestRequire Of(TowerClass c) {
    return {QuestRequireType::TowerClass, std::to_string(static_cast<int>(c))};
}

class FarmDataTest : public ProfileTest {
  protected:
    // The progress is set after the load, so the loaded profile cannot replace it. Chapter 1 is
    // the chapter the board test also passes to the collection, which keeps the farm's own draw on
    // the same open prefix.
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
        SaveData::maxChapter = 1;
        SaveData::maxStage = 12;
        FarmDataCenter::SetData(Collection(), AssetStore::Load<QuestUnLockConfig>(QuestUnLockConfig::kBundle,
                                                                                  QuestUnLockConfig::kName));
        FarmDataCenter::InitOccupiedTower();
    }
    static void Unlock(const std::vector<std::string>& towers) {
        for (const std::string& id : towers)
            SaveData::SaveTowerUnlock(id);
    }
    // Draws a real task, so each successful call uses up one of the day's allowance. A null result
    // becomes "none", which lets a refused draw be compared like an id.
    static std::string Drawn() {
        auto quest = FarmDataCenter::CreateNewTask();
        return quest ? quest->QuestID : "none";
    }
};

TEST_F(FarmDataTest, TheFirstTaskEverIsCountedThenTheDayDrawsProtectThenNormalUpToItsLimit) {
    const int limit = Global::GetGlobalConfig()->FarmAdLimit;
    // Three is the least that holds the first task, one protect draw and one normal draw.
    ASSERT_GE(limit, 3);
    auto qc = Collection();
    Random::InitState(7);
    EXPECT_EQ(Drawn(), "9999");
    EXPECT_EQ(SaveData::GetFarmAdCount(), 1) << "the first task counts towards the day";
    EXPECT_TRUE(Listed(qc->protectIds, Drawn())) << "the day's first draw";
    // Two draws are already spent, so the loop starts at 3 and leaves the count exactly at the
    // limit; with a limit of 5 it makes three normal draws.
    for (int n = 3; n <= limit; ++n)
        EXPECT_TRUE(Listed(qc->normalIds, Drawn())) << "draw " << n;
    EXPECT_EQ(SaveData::GetFarmAdCount(), limit);
    EXPECT_EQ(Drawn(), "none") << "past the day's limit";
    EXPECT_EQ(SaveData::GetFarmAdCount(), limit);
    // The daily reset gives the next day's allowance, again led by the protect pool; 9999 comes once ever.
    SaveData::SaveFarmAdCount(0);
    // The count alone would only reopen the allowance. Clearing this flag is what sends the next
    // draw to the protect pool again; the board test sets it to reach the normal pool.
    SaveData::SaveFarmSpTask(false);
    EXPECT_TRUE(Listed(qc->protectIds, Drawn()));
    EXPECT_TRUE(Listed(qc->normalIds, Drawn()));
}

// The sums stand for weights 30, 25 and 20. A roll of 31 passes 30 and is reached by 55, giving
// index 1, while 76 is reached by no sum and falls back to index 0.
TEST_F(FarmDataTest, TheRollPicksTheFirstEntryWhoseRunningSumReachesItWithEntryZeroAtTheEdges) {
    const std::vector<int> sums = {30, 55, 75};
    struct Case {
        const char* what;
        int r;
        int index;
    } cases[] = {
        {"r 0", 0, 0},
        {"r 1", 1, 0},
        {"the first sum", 30, 0},
        {"one past it", 31, 1},
        {"the second sum", 55, 1},
        {"the last sum", 75, 2},
        {"beyond every sum", 76, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestCollection::PickIndex(sums, c.r), c.index) << c.what;
    // With no entry 0 to fall back on, an empty list answers -1, so a caller has to tell this
    // apart from a usable index.
    EXPECT_EQ(QuestCollection::PickIndex({}, 0), -1);
}

TEST_F(FarmDataTest, APoolOpensThePrefixOfItsChapterAndItsLargestRoll) {
    auto qc = Collection();
    ASSERT_TRUE(qc);
    // The largest roll is the running sum at the last open entry, or the total when all are open.
    for (bool protect : {true, false}) {
        const auto& pool = qc->Pool(protect);
        for (int chapter = 1; chapter <= 5; ++chapter) {
            SCOPED_TRACE(std::to_string(protect) + " chapter " + std::to_string(chapter));
            // Starts at a value no pool should give, so a call that left the out parameter
            // unwritten would show.
            int maxWeight = -1;
            const auto open = qc->GetPoolLessThan(protect, chapter, maxWeight);
            std::size_t expected = 0;
            // Counting stops at the first entry still locked: a later entry with a lower chapter
            // would not be open, since the running sums only fit an unbroken prefix.
            while (expected < pool.size() && pool[expected]->UnlockChapter <= chapter)
                ++expected;
            ASSERT_EQ(open.size(), expected);
            // Also guards the index below, where expected - 1 would wrap around at zero.
            ASSERT_GT(expected, 0u) << "every pool opens in chapter 1";
            // Keeps a roll from reaching a locked entry: with sums 30, 55, 75 and two entries
            // open, the largest roll is 55.
            EXPECT_EQ(maxWeight, expected == pool.size() ? qc->TotalWeight(protect)
                                                         : qc->WeightIndex(protect)[expected - 1]);
        }
    }
    int maxWeight = -1;
    // Chapter 0 is refused with an empty pool and a written weight of 0. The single error also
    // shows that the ten valid calls above did not log it.
    EXPECT_TRUE(qc->GetPoolLessThan(true, 0, maxWeight).empty());
    EXPECT_EQ(maxWeight, 0);
    EXPECT_EQ(log.Count("解锁序号必须大于0!", LogType::Error), 1);
}

TEST_F(FarmDataTest, ADrawNeverGivesATaskAlreadyOnTheBoard) {
    auto qc = Collection();
    int maxWeight = 0;
    const auto open = qc->GetPoolLessThan(false, 1, maxWeight);
    // With fewer than two open tasks the list of taken ids would start empty and exclude nothing.
    ASSERT_GE(open.size(), 2u);
    // Every open task but the last is on the board: only the last may be drawn, whatever the roll.
    std::vector<std::string> taken;
    for (std::size_t i = 0; i + 1 < open.size(); ++i)
        taken.push_back(open[i]->QuestID);
    // Many seeds make it likely that rolls also land on taken entries, which must still end in the
    // one free task.
    for (int seed = 0; seed < 60; ++seed) {
        Random::InitState(seed);
        auto drawn = qc->Draw(false, 1, taken);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->QuestID, open.back()->QuestID) << "seed " << seed;
    }
    taken.push_back(open.back()->QuestID);
    EXPECT_FALSE(qc->Draw(false, 1, taken)) << "nothing open is left";
    // Through the farm's own draw, with the board's ids left out; the count is given back without a task.
    SaveData::SaveGuideTask();
    // With the flag set the farm draws from the normal pool, the one whose ids fill the taken
    // list; a protect task would not be excluded by it.
    SaveData::SaveFarmSpTask(true);
    EXPECT_FALSE(FarmDataCenter::CreateNewTask(taken));
    EXPECT_EQ(SaveData::GetFarmAdCount(), 0);
    // Frees exactly one id, so the result is fixed without seeding the random numbers again.
    taken.pop_back();
    auto next = FarmDataCenter::CreateNewTask(taken);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->QuestID, open.back()->QuestID);
    EXPECT_EQ(SaveData::GetFarmAdCount(), 1);
}

// The list needs three towers, two of them Fruit. One Fruit with two others fails although three
// towers are there, and three Fruit with one away fails because the two left both go to the class
// slots.
TEST_F(FarmDataTest, FeasibilityCountsTheClassSlotsFirstThenTheAnySlotsFromWhatIsLeft) {
    const std::vector<QuestRequire> twoFruitAndAny = {Of(TowerClass::Fruit), Of(TowerClass::Fruit), Any()};
    struct Case {
        const char* what;
        std::vector<std::string> towers;
        std::vector<std::string> away;
        bool feasible;
    } cases[] = {
        {"three Fruit", {"T301", "T302", "T303"}, {}, true},
        {"two Fruit only", {"T301", "T302"}, {}, false},
        {"one Fruit and two others", {"T301", "T101", "T201"}, {}, false},
        {"two Fruit and a Flower", {"T301", "T302", "T101"}, {}, true},
        {"three Fruit, one away on a task", {"T301", "T302", "T303"}, {"T303"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::LoadSaveData();
        // Both sets are emptied for each case; otherwise T303 from the first case would still
        // count and make "two Fruit only" feasible.
        SaveData::TowerUnlockHS.reset();
        SaveData::TowerOccupied.reset();
        Unlock(c.towers);
        for (const std::string& id : c.away)
            SaveData::SaveOccupiedTower(id);
        EXPECT_EQ(FarmDataCenter::CheckTaskCanDo(twoFruitAndAny), c.feasible);
    }
}

// What a class can spare is its towers less its own class slots. For a Fruit slot and an any slot
// with T301, T302 and T101, Fruit has 2 - 1 = 1 to spare and Flower 1, so the tie gives T101. The
// result follows slot order, and a list that cannot be filled whole comes back empty, not partly
// filled.
TEST_F(FarmDataTest, TheAutomaticFillTakesTheAnySlotFromTheClassWithMostToSpareTheEarlierOnATie) {
    struct Case {
        const char* what;
        std::vector<std::string> towers;
        std::vector<QuestRequire> slots;
        std::vector<std::string> filled;
    } cases[] = {
        {"a tie goes to the earlier class", {"T101", "T301"}, {Any()}, {"T101"}},
        {"the class with most", {"T101", "T301", "T302"}, {Any()}, {"T301"}},
        {"class slots in slot order",
         {"T301", "T302", "T101"},
         {Of(TowerClass::Fruit), Any()},
         {"T301", "T101"}},
        // Taking a Fruit for the first slot would leave the last Fruit slot empty.
        {"an any slot before the class slots",
         {"T301", "T302", "T101"},
         {Any(), Of(TowerClass::Fruit), Of(TowerClass::Fruit)},
         {"T101", "T301", "T302"}},
        {"too few", {"T301"}, {Of(TowerClass::Fruit), Any()}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::LoadSaveData();
        SaveData::TowerUnlockHS.reset();
        Unlock(c.towers);
        EXPECT_EQ(FarmDataCenter::GetTower(c.slots), c.filled);
    }
}

TEST_F(FarmDataTest, TheRecountUnlocksAReachedTowerOnceWithItsTalentAtOneAndOneEvent) {
    const GlobalConfig& g = *Global::GetGlobalConfig();
    // The second tower of the unlock lists, due at its own chapter and stage.
    const std::string tower = g.towerUnlockDictKey[1];
    // Progress sits exactly on the tower's own threshold, so the recount has to treat reaching it
    // as enough.
    SaveData::maxChapter = g.towerUnlockChapterDictValue[1];
    SaveData::maxStage = g.towerUnlockStageDictValue[1];
    // The first tower is unlocked beforehand, which leaves the second as the only one the recount
    // may raise an event for.
    Unlock({g.towerUnlockDictKey[0]});
    const std::string talent = TowerTalentCollection::TCol()->GetSpTalentID(tower);
    ASSERT_FALSE(talent.empty());
    std::vector<std::string> raised;
    auto subscription = Global::OnTowerUnlock.Subscribe([&](const std::string& id) { raised.push_back(id); });
    // Taken after the preparation, so only writes made from here on are counted.
    const int writes = SaveData::WriteCount();
    FarmDataCenter::Recaclute(false);
    EXPECT_TRUE(SaveData::GetTowerUnlock(tower));
    EXPECT_FALSE(SaveData::GetTowerUnlock(g.towerUnlockDictKey[2])) << "not reached yet";
    EXPECT_EQ(SaveData::GetTalentWallLevel(talent), 1);
    EXPECT_EQ(raised, std::vector<std::string>{tower});
    EXPECT_EQ(SaveData::WriteCount(), writes) << "the battle writes itself";
    // A second victory changes nothing for it, and a raised talent stays where it is.
    SaveData::SaveTalentWallLevel(talent, 3, false);
    // The argument decides whether the recount writes the profile: false left the count alone
    // above, true adds exactly one write even though nothing new is unlocked.
    FarmDataCenter::Recaclute(true);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(SaveData::GetTalentWallLevel(talent), 3);
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

}  // namespace
}  // namespace lf::test
