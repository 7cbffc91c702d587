/*
 * Drives the achievement, daily task and usage-counter parts of the static SaveData store, partly
 * in memory and partly through the save file. The store is shared state, so a later call in a test
 * sees what earlier ones left there. Restart() followed by Load() plays the part of a new launch:
 * Load() answers 0 when there is no file and 1 after reading one. Where the written text matters,
 * Write() must come before Read().
 */
#include <string>
#include <vector>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using AchievementTaskTest = lf::test::ProfileTest;

TEST_F(AchievementTaskTest, BothAchievementReadsOnAMissingId) {
    ASSERT_EQ(SaveData::Load(), 0);
    // Both start at 7, so the zeros below show that the call overwrites its output arguments even
    // for a missing id.
    int index = 7, value = 7;
    SaveData::GetAchievementData("A007", index, value);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(value, 0);
    // Only the pointer form tells a missing id from a stored pair of zeros.
    EXPECT_EQ(SaveData::GetAchievementData("A007"), nullptr);

    // A stored map without one of its keys answers 0 for it.
    SaveData::AchievementDict.emplace();
    (*SaveData::AchievementDict)["A003"].Set("Value", 4);
    SaveData::GetAchievementData("A003", index, value);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(SaveData::GetAchievementData("A009"), nullptr);
}

TEST_F(AchievementTaskTest, AchievementSettersAndLiveMap) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveAchievement("A002", 2);
    SaveData::AchievementRecord* record = SaveData::GetAchievementData("A002");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Keys(), (std::vector<std::string>{"Index", "Value"}));
    EXPECT_EQ(record->ValueOr("Index", -1), 2);
    EXPECT_EQ(record->ValueOr("Value", -1), 0);
    // Saving A002 again overwrites its record in place. The file therefore lists A002 before A001:
    // entries follow first insertion, not id order.
    SaveData::SaveAchievement("A002", 3, 15);
    SaveData::SaveAchievement("A001", 1, 2);
    int index = 0, value = 0;
    SaveData::GetAchievementData("A002", index, value);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(value, 15);
    SaveData::Write();
    EXPECT_NE(
        Read().find(R"("Achievement":{"A002":{"Index":"3","Value":"15"},"A001":{"Index":"1","Value":"2"}})"),
        std::string::npos);
}

TEST_F(AchievementTaskTest, DailyTaskStore) {
    EXPECT_TRUE(SaveData::GetTaskIDs().empty());
    ASSERT_TRUE(SaveData::DailyTaskDict);
    EXPECT_EQ(SaveData::GetSingleDailyTask("D101"), nullptr);

    // A status saved for an unknown id creates the task with amount 0; saving an amount first, as
    // for D101 below, gives it state None.
    SaveData::SaveSingelDailyTaskStatus("D201", DailyTaskState::Doing);
    const TaskSave* created = SaveData::GetSingleDailyTask("D201");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(*created, (TaskSave{"D201", DailyTaskState::Doing, 0}));
    SaveData::SaveSingleDailyTask("D101", 3);
    EXPECT_EQ(*SaveData::GetSingleDailyTask("D101"), (TaskSave{"D101", DailyTaskState::None, 3}));
    EXPECT_EQ(SaveData::GetTaskIDs(), (std::vector<std::string>{"D201", "D101"}));
    // Comparing addresses shows that callers get the live map and not a copy.
    EXPECT_EQ(&SaveData::GetAllTaskContent(), &*SaveData::DailyTaskDict);

    SaveData::ClearDailyTasks();
    EXPECT_TRUE(SaveData::GetTaskIDs().empty());
    ProfileJson::Sections sections;
    SaveData::WriteDailyTask(sections);
    // A cleared store still writes its section, as an empty object.
    EXPECT_EQ(ProfileJson::Serialize(sections), R"({"DailyTask":{}})");
}

TEST_F(AchievementTaskTest, DailyTaskStatesReadByName) {
    ProfileJson::Entries dict;
    dict["D103"].Set("DailyTaskState", "Done");
    dict["D103"].Set("Value", "5");
    // "Finished" is not a known state name, so D102 falls back to None but keeps its value 1. The
    // "3" of D104 is read as a number and gives CanGetReward.
    dict["D102"].Set("DailyTaskState", "Finished");
    dict["D102"].Set("Value", "1");
    dict["D104"].Set("DailyTaskState", "3");
    SaveData::LoadDailyTask(dict);
    EXPECT_EQ(*SaveData::GetSingleDailyTask("D103"), (TaskSave{"D103", DailyTaskState::Done, 5}));
    EXPECT_EQ(*SaveData::GetSingleDailyTask("D102"), (TaskSave{"D102", DailyTaskState::None, 1}));
    EXPECT_EQ(SaveData::GetSingleDailyTask("D104")->taskStatus, DailyTaskState::CanGetReward);
    EXPECT_EQ(SaveData::GetTaskIDs(), (std::vector<std::string>{"D103", "D102", "D104"}));
}

TEST_F(AchievementTaskTest, CountersAreLostWithoutAFirstLoginTime) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_FALSE(SaveData::IsNewBoy());
    for (int i = 0; i < 3; ++i)
        SaveData::SavePropUse();
    SaveData::SaveADWatchTime();
    EXPECT_EQ(SaveData::GetPropUse(), 3);
    EXPECT_EQ(SaveData::GetADWatchTime(), 1);
    SaveData::Write();
    // Without a first login time the whole ADPoint section is left out, so the counts 3 and 1
    // exist only in memory and read 0 after the restart.
    EXPECT_EQ(Read().find("ADPoint"), std::string::npos);

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetPropUse(), 0);
    EXPECT_EQ(SaveData::GetADWatchTime(), 0);
    log.Clear();
    EXPECT_TRUE(SaveData::GetFirstLoginTime().IsNever());
    EXPECT_EQ(log.Count("首次登陆时间为空", lf::LogType::Error), 1);

    // Once the time is set, the counters travel with it.
    SaveData::SaveFistLoginTime();
    SaveData::SavePropUse();
    SaveData::SaveADWatchTime();
    SaveData::SaveADWatchTime();
    const lf::DateTime first = SaveData::GetFirstLoginTime();
    SaveData::Write();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::IsNewBoy());
    // The result is 1 and 2, counted from zero after the first restart; the earlier 3 and 1 do not
    // come back.
    EXPECT_EQ(SaveData::GetPropUse(), 1);
    EXPECT_EQ(SaveData::GetADWatchTime(), 2);
    EXPECT_EQ(SaveData::GetFirstLoginTime().ToString(), first.ToString());
}

}  // namespace
