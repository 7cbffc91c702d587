/*
 * Checks how a day's tasks are kept, drawn and counted, and how DailyTaskFolder picks ids from two
 * pools. The control tests set the server time, save tasks with a day stamp and then call
 * DailyTaskControl::Init, which keeps or replaces them and ties them to Global's events; those
 * events are raised afterwards and the progress is read back from SaveData. The order matters
 * because this state is shared and Init works on what it finds. The folder test needs no profile:
 * it seeds Random and looks at the returned ids alone.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "features/DailyTaskControl.h"
#include "features/DailyTaskFolder.h"
#include "features/UIDataFresh.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

// The day's tasks over the game's own task content, with the server time set by hand.
class DailyTaskTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
    }
    // Sets the time and its ready flag together. TheDayTable leaves this call out to stand for a
    // start before the server time is known.
    static void ServerTime(const DateTime& now) {
        Global::LoginTime = now;
        Global::LoginTimeIsReady = true;
    }
    // The day's tasks set by hand, each Doing at progress 0, on the stamp's day.
    static void Tasks(const std::vector<std::string>& ids, const DateTime& stamp) {
        // Clearing first makes the list exactly the given ids, so a loop can call this again
        // without leftovers from the case before.
        SaveData::ClearDailyTasks();
        for (const std::string& id : ids) {
            SaveData::SaveSingleDailyTask(id, 0);
            SaveData::SaveSingelDailyTaskStatus(id, DailyTaskState::Doing);
        }
        SaveData::SaveShopADTime(stamp);
    }
    static int Progress(const std::string& id) {
        const TaskSave* saved = SaveData::GetSingleDailyTask(id);
        // An id that is not among the saved tasks reads as -1, so it cannot be mistaken for a task
        // at progress 0.
        return saved ? saved->currValue : -1;
    }
};

// The two times are only 14 hours apart but on different dates: a new day means a new calendar
// day, not 24 hours passed.
const DateTime kMarch1 = DateTime::FromParts(2027, 3, 1, 20, 0, 0);
const DateTime kMarch2 = DateTime::FromParts(2027, 3, 2, 10, 0, 0);

TEST_F(DailyTaskTest, TheDayTable) {
    struct Case {
        const char* what;
        bool savedTasks;
        bool serverTime;
        DateTime now;
        // True when Init is expected to replace the saved tasks with three new ones at progress 0.
        bool drawn;
    } cases[] = {
        {"same day, tasks saved: kept", true, true, DateTime::FromParts(2027, 3, 1, 23, 0, 0), false},
        {"a new day with the server time: drawn", true, true, kMarch2, true},
        {"a new day before the server time: kept", true, false, kMarch2, false},
        {"no saved tasks: drawn at once", false, false, kMarch2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset engine, so the server time of one case does not reach the
        // next. The data path has to be set again before Load.
        Engine::Reset();
        Application::SetPersistentDataPath(dir.Str());
        SaveData::Load();
        Tasks(c.savedTasks ? std::vector<std::string>{"D101"} : std::vector<std::string>{}, kMarch1);
        // Progress 7 tells the outcomes apart: a kept D101 still reads 7, while a drawn one reads
        // 0 even if the draw gives D101 again.
        SaveData::SaveSingleDailyTask("D101", 7);
        // Saving a progress also adds the task, so the case without saved tasks has to clear the
        // list once more.
        if (!c.savedTasks) SaveData::ClearDailyTasks();
        if (c.serverTime) ServerTime(c.now);
        // Whatever the setup wrote is deleted just before Init, so a file found afterwards was
        // written by Init.
        std::filesystem::remove(File());
        DailyTaskControl::Init();
        const std::vector<std::string> ids = SaveData::GetTaskIDs();
        if (c.drawn) {
            ASSERT_EQ(ids.size(), 3u);
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
            for (const std::string& id : ids)
                EXPECT_EQ(Progress(id), 0) << id;
            EXPECT_TRUE(Exists()) << "a draw is written";
        } else {
            EXPECT_EQ(ids, std::vector<std::string>{"D101"});
            EXPECT_EQ(Progress("D101"), 7);
            EXPECT_FALSE(Exists()) << "keeping the tasks writes nothing";
        }
    }
}

// The tasks end only their own subscriptions: another listener of the same event stays, and restoring
// the tasks twice still counts a built tower once.
TEST_F(DailyTaskTest, RestoringTheTasksKeepsOtherListenersAndCountsOnce) {
    ServerTime(kMarch1);
    Tasks({"D103", "D201", "D202"}, kMarch1);
    int others = 0;
    Subscription other = Global::OnTowerBuild.Subscribe([&] { ++others; });
    DailyTaskControl::Init();
    // The second call has to end the subscriptions of the first; otherwise one tower would bring
    // D103 to 2.
    DailyTaskControl::Init();
    Global::BuildTower();
    EXPECT_EQ(Progress("D103"), 1);
    EXPECT_EQ(others, 1);
}

TEST_F(DailyTaskTest, OneWinCountsForEveryTaskItFits) {
    struct Case {
        const char* what;
        bool challenge, barriers, stars;
        // Expected progress after a single win. In these cases D105 needs a challenge with every
        // barrier, D201 needs 3 stars and D203 needs just a challenge.
        int d105, d201, d203;
    } cases[] = {
        {"a challenge with 3 stars and every barrier", true, true, true, 1, 1, 1},
        {"a normal win with 3 stars", false, false, true, 0, 1, 0},
        {"a challenge win, barriers left, 2 stars", true, false, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerTime(kMarch1);
        // Puts the three tasks back to 0, so the wins of earlier cases do not add up.
        Tasks({"D105", "D201", "D203"}, kMarch1);
        DailyTaskControl::Init();
        Global::StageThrough(c.challenge, c.barriers, c.stars);
        EXPECT_EQ(Progress("D105"), c.d105);
        EXPECT_EQ(Progress("D201"), c.d201);
        EXPECT_EQ(Progress("D203"), c.d203);
    }
}

TEST_F(DailyTaskTest, OnlyGoldSpentCounts) {
    ServerTime(kMarch1);
    Tasks({"D101", "D201", "D202"}, kMarch1);
    DailyTaskControl::Init();
    // Spending arrives as a negative amount. Of these three events only the first is gold going
    // out, so D101 gains 120; counting the diamonds too would give 150.
    Global::ResourceSpend(ResourceType::Gold, -120);
    Global::ResourceSpend(ResourceType::Gold, 500);
    Global::ResourceSpend(ResourceType::Diamond, -30);
    EXPECT_EQ(Progress("D101"), 120);
}

TEST_F(DailyTaskTest, TheDayStampMovesOnlyAfterTheTasksSawTheNewDay) {
    ServerTime(kMarch1);
    Tasks({"D101", "D201", "D202"}, kMarch1);
    SaveData::SaveSingleDailyTask("D101", 9);
    ServerTime(kMarch2);
    // The tasks are restored while the stamp still says March 1, the sign that the 9 belongs to an
    // earlier day. Had the stamp moved first, they would be kept as on the same day.
    DailyTaskControl::Init();
    UIDataFresh::Init();
    // The new draw may or may not contain D101, so its progress can be 0 or -1; the test only
    // rules out the old 9.
    EXPECT_EQ(Progress("D101") == 9, false) << "the old day's progress is gone";
    EXPECT_EQ(SaveData::GetShopADTime().Day(), 2);
}

// The day's three tasks are three ids, whatever the pools repeat; the checker's test says which pools
// can always give three.
TEST(DailyTaskFolderTest, ThreeDifferentIdsOrWhatThePoolsCanGive) {
    struct Case {
        const char* what;
        std::vector<std::string> pool1, pool2;
        // True only if three ids come out whatever is picked first. With {A, B} and {A, C} it is
        // false: B leaves A and C, but A leaves only C.
        bool canGiveThree;
    } cases[] = {
        {"separate pools", {"A", "B"}, {"C", "D", "E"}, true},
        {"an id in both pools", {"A"}, {"A", "B", "C"}, true},
        {"an id twice in pool2", {"A"}, {"B", "B", "C"}, true},
        {"pool2 of one id twice", {"A"}, {"B", "B"}, false},
        {"pool2 gives only one other than pool1's", {"A", "B"}, {"A", "C"}, false},
        {"empty pool1", {}, {"B", "C"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyTaskFolder folder;
        folder.pool1 = c.pool1;
        folder.pool2 = c.pool2;
        EXPECT_EQ(folder.CanGiveThree(), c.canGiveThree);
        // Fixed seeds vary the draw and still let a failure be repeated from the seed in its
        // message.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random::InitState(seed);
            const std::vector<std::string> ids = folder.GetRandomTask();
            // Pools that cannot give three may return fewer ids, but a repeated id is wrong for
            // them too.
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "seed " << seed;
            if (c.canGiveThree) {
                EXPECT_EQ(ids.size(), 3u) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace lf::test
