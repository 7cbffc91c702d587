/*
 * Checks the farm quest store, one ordered map that holds running tasks together with an ad count
 * and two flags. A task is kept under its id plus a running number, such as "12_1", and the task
 * getters pass over the other entries. Replacing or removing a task affects which row the next one
 * takes, so many checks compare order as well as content. The later tests send the store through
 * the save file, read it with a reader that does not know the section, and convert an older entry
 * layout.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/ProfileText.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using lf::DateTime;
using FarmQuestTest = lf::test::ProfileTest;
using Towers = std::vector<std::string>;

// A fixed time keeps the expected texts constant; it is written as "05/01/2024 12:00:00".
const DateTime kNoon = DateTime::FromParts(2024, 5, 1, 12, 0, 0);

// Lists the task ids in row order. QuestInfo carries the bare id, so "12_1" appears as "12", and
// the count and flag entries do not appear.
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const QuestInfo& task : SaveData::GetQuestInfo())
        ids.push_back(task.Id);
    return ids;
}

// Serializes the quest section alone from memory, which shows the raw keys and their order without
// saving a file.
std::string QuestJson() {
    ProfileJson::Sections sections;
    SaveData::WriteQuest(sections);
    return ProfileJson::Serialize(sections);
}

// The file's JSON part.
std::string JsonOf(const std::string& text) {
    // The save text is made of parts divided by bars, with the JSON first. Cutting at the first
    // bar is right as long as the JSON itself holds none; text without a bar is returned whole.
    return text.substr(0, text.find('|'));
}

TEST_F(FarmQuestTest, TaskKeysAndReplacement) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveQuestInfo("12", kNoon, Towers{"T201", "T305"});
    EXPECT_EQ(QuestJson(), R"({"Quest":{"12_1":{"Begin":"05/01/2024 12:00:00","Tower":"T201_T305"}}})");
    // Saving id 12 again removes "12_1" and adds "12_2", so an id has one entry at a time while
    // the running number moves on. An empty tower list is written as an empty string.
    SaveData::SaveQuestInfo("12", kNoon.AddHours(1), Towers{});
    EXPECT_EQ(QuestJson(), R"({"Quest":{"12_2":{"Begin":"05/01/2024 13:00:00","Tower":""}}})");
    // The last argument names the task to replace, by bare id. The new task takes the next number,
    // giving "14_3".
    SaveData::SaveQuestInfo("14", kNoon, std::nullopt, std::string("12"));
    EXPECT_EQ(SaveData::QuestDict->Keys(), std::vector<std::string>{"14_3"});

    const std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
    ASSERT_EQ(tasks.size(), 1u);
    // A task saved without towers reads back with one empty tower name, not with an empty list.
    // Code that tests for towers must allow for that.
    EXPECT_EQ(tasks[0], (QuestInfo{"14", kNoon, {""}}));
    std::optional<QuestInfo> single = SaveData::GetSingleQuestInfo("14_3");
    ASSERT_TRUE(single);
    EXPECT_EQ(*single, tasks[0]);
    log.Clear();
    // This lookup needs the full key "14_3"; the bare id finds nothing and logs an error.
    // RemoveQuestInfo below works the other way and takes the bare id.
    EXPECT_FALSE(SaveData::GetSingleQuestInfo("14"));
    EXPECT_EQ(log.Count("存档无此任务，请检查", lf::LogType::Error), 1);
    SaveData::RemoveQuestInfo("14");
    SaveData::RemoveQuestInfo("99");
    EXPECT_TRUE(SaveData::GetQuestInfo().empty());
}

TEST_F(FarmQuestTest, CountAndFlagsAreNotTasks) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_EQ(SaveData::GetFarmAdCount(), 0);
    EXPECT_FALSE(SaveData::GetFarmSpTask());
    EXPECT_FALSE(SaveData::GetGuideTask());
    // The three reads answered their defaults without creating the store.
    EXPECT_FALSE(SaveData::QuestDict);
    SaveData::SaveFarmAdCount(2);
    SaveData::SaveFarmSpTask(true);
    SaveData::SaveGuideTask();
    EXPECT_EQ(SaveData::GetFarmAdCount(), 2);
    EXPECT_TRUE(SaveData::GetFarmSpTask());
    EXPECT_TRUE(SaveData::GetGuideTask());
    // The count and both flags now sit in the same map as tasks would, yet the task list stays
    // empty.
    EXPECT_TRUE(SaveData::GetQuestInfo().empty());
    // The daily reset.
    SaveData::SaveFarmAdCount(0);
    SaveData::SaveFarmSpTask(false);
    // A reset overwrites the values and keeps the entries, in the order they were first saved. The
    // guide flag is not part of the reset and stays True.
    EXPECT_EQ(QuestJson(), R"({"Quest":{"FarmAdCount":{"TempCount":"0"},"SpTaskDone":{"IsDone":"False"},)"
                           R"("GuideTask":{"IsDone":"True"}}})");
}

// Tasks 12, 13 and 14 in that order; the task that replaces 13 takes its row, whether the exchange
// happens before the save or after the next launch has restored the store.
TEST_F(FarmQuestTest, ReplacementKeepsTheRowAcrossASaveAndLoad) {
    // Both passes must end in the same rows. The first exchanges the task in the store that
    // created it, the second in a store rebuilt from the file, which works only if loading
    // preserves the order.
    for (bool replaceBeforeSave : {true, false}) {
        Restart();
        // The first pass leaves a save file behind. Without removing it the second pass would load
        // that file, and Load() would answer 1 instead of 0.
        std::filesystem::remove(File());
        ASSERT_EQ(SaveData::Load(), 0);
        SaveData::SaveGuideTask();
        SaveData::SaveQuestInfo("12", kNoon, Towers{"T201"});
        SaveData::SaveQuestInfo("13", kNoon, Towers{"T302", "T101"});
        // The written time stops at whole seconds, so a value without a fraction can be compared
        // for equality after the reload.
        SaveData::SaveQuestInfo("14", DateTime::FromParts(9999, 12, 31, 23, 59, 59));
        // The guide flag before the tasks and this count after them show that the other entries in
        // the map do not disturb the task rows.
        SaveData::SaveFarmAdCount(3);
        // Task 20 takes over the place of 13, so the order becomes 12, 20, 14 and not 12, 14, 20.
        if (replaceBeforeSave)
            SaveData::SaveQuestInfo("20", kNoon.AddMinutes(5), Towers{"T302"}, std::string("13"));
        EXPECT_EQ(Ids(), (std::vector<std::string>{"12", replaceBeforeSave ? "20" : "13", "14"}));
        SaveData::Write();

        Restart();
        ASSERT_EQ(SaveData::Load(), 1) << replaceBeforeSave;
        if (!replaceBeforeSave) {
            EXPECT_EQ(Ids(), (std::vector<std::string>{"12", "13", "14"}));
            SaveData::SaveQuestInfo("20", kNoon.AddMinutes(5), Towers{"T302"}, std::string("13"));
        }
        const std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
        ASSERT_EQ(tasks.size(), 3u) << replaceBeforeSave;
        EXPECT_EQ(tasks[0], (QuestInfo{"12", kNoon, {"T201"}}));
        EXPECT_EQ(tasks[1], (QuestInfo{"20", kNoon.AddMinutes(5), {"T302"}}));
        EXPECT_EQ(tasks[2], (QuestInfo{"14", DateTime::FromParts(9999, 12, 31, 23, 59, 59), {""}}));
        EXPECT_EQ(SaveData::GetFarmAdCount(), 3);
        EXPECT_TRUE(SaveData::GetGuideTask());

        // And once more through the file.
        SaveData::Write();
        Restart();
        ASSERT_EQ(SaveData::Load(), 1);
        EXPECT_EQ(Ids(), (std::vector<std::string>{"12", "20", "14"}));
    }
}

TEST_F(FarmQuestTest, QuestSectionRoundTrip) {
    ASSERT_EQ(SaveData::Load(), 0);
    // Both towers are unlocked first so that the recount near the end has them to mark as
    // occupied.
    SaveData::SaveTowerUnlock("T201");
    SaveData::SaveTowerUnlock("T302");
    SaveData::SaveQuestInfo("9999", kNoon, Towers{"T201"});
    SaveData::SaveFarmAdCount(1);
    // One day before noon on 1 May is written as 04/30, so the month changes too. The ad count
    // saved just before puts a non-task entry between the two tasks.
    SaveData::SaveQuestInfo("31", kNoon.AddDays(-1), Towers{"T302"});
    SaveData::SaveGuideTask();
    SaveData::SaveFarmSpTask(true);
    // Called for its effect: it refers into the daily task store, so that store exists and its
    // section is written. The order check below needs it in the file.
    SaveData::GetAllTaskContent();
    // A copy, since the restart below empties the store it is compared with.
    const auto before = *SaveData::QuestDict;
    SaveData::Write();
    const std::string json = JsonOf(Read());
    // Its own section, after the sixteen, with the store's entries in the store's order.
    const std::string quest =
        R"("Quest":{"9999_1":{"Begin":"05/01/2024 12:00:00","Tower":"T201"},"FarmAdCount":{"TempCount":"1"},)"
        R"("31_2":{"Begin":"04/30/2024 12:00:00","Tower":"T302"},"GuideTask":{"IsDone":"True"},)"
        R"("SpTaskDone":{"IsDone":"True"}})";
    ASSERT_GT(json.size(), quest.size());
    // The extra 1 leaves room for the closing brace of the whole object. The match therefore
    // proves that the quest section comes last.
    EXPECT_EQ(json.substr(json.size() - quest.size() - 1), quest + "}");
    EXPECT_LT(json.find("\"DailyTask\""), json.find("\"Quest\""));

    Restart();
    log.Clear();
    ASSERT_EQ(SaveData::Load(), 1);
    // The logged number counts entries, not tasks: two tasks, the ad count and two flags make 5.
    EXPECT_EQ(log.Count("读取农场任务存档 5 条"), 1);
    ASSERT_TRUE(SaveData::QuestDict);
    EXPECT_TRUE(*SaveData::QuestDict == before);
    EXPECT_EQ(SaveData::GetFarmAdCount(), 1);
    EXPECT_TRUE(SaveData::GetFarmSpTask());
    EXPECT_TRUE(SaveData::GetGuideTask());
    EXPECT_EQ(QuestJson(), "{" + quest + "}");

    // The menu start's recount now keeps the marks of towers still away.
    SaveData::CheckTowerOccupied();
    EXPECT_EQ(SaveData::TowerOccupied->Keys(), (std::vector<std::string>{"T201", "T302"}));

    // Running numbers start again each launch; a task's own entries go before its new one is added.
    SaveData::SaveQuestInfo("31", kNoon);
    // After the restart numbering begins at 1, so "31_2" gives way to "31_1" in the same row. It
    // cannot collide with "9999_1", because the id is part of the key.
    EXPECT_EQ(SaveData::QuestDict->Keys(),
              (std::vector<std::string>{"9999_1", "FarmAdCount", "31_1", "GuideTask", "SpTaskDone"}));
}

// A reader that knows only the sixteen sections and "Tower" accepts the file and reads everything else
// exactly as before: the farm store's section adds to the file without changing any other byte.
TEST_F(FarmQuestTest, AnOlderReaderIgnoresTheQuestSection) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    SaveData::SaveResourceCount(ResourceType::Gold, 250, 0, false);
    SaveData::SaveQuestInfo("12", kNoon, Towers{"T201"});
    SaveData::SaveFarmAdCount(2);
    SaveData::Write();
    // One load settles what the readers recreate; the file of the settled store is the one to check.
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    SaveData::Write();
    const std::string text = Read();
    const std::string json = JsonOf(text);
    const std::vector<std::string> parts = ProfileText::Split(text, '|');
    ASSERT_EQ(parts.size(), 3u);
    // The second part is the digest of the first, so the added section is covered by it like the
    // rest of the JSON.
    EXPECT_EQ(SaveData::Digest(parts[0]), parts[1]);

    std::optional<ProfileJson::Sections> sections = ProfileJson::Parse(json);
    ASSERT_TRUE(sections);
    std::vector<std::string> keys = sections->Keys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), "Quest");

    using Reader = void (*)(const ProfileJson::Entries&);
    // Maps section names to their readers, with "Quest" left out on purpose. The loop below skips
    // a section that has no reader here.
    const std::map<std::string, Reader> olderReaders = {
        {"TalentWall", &SaveData::LoadTalentWall},
        {"TowerInstance", &SaveData::LoadTowerInstance},
        {"EnemyInstance", &SaveData::LoadEnemyInstance},
        {"Hero", &SaveData::LoadHeroLevel},
        {"Resource", &SaveData::LoadResourceCount},
        {"Stage", &SaveData::LoadStageStage},
        {"Process", &SaveData::LoadProcessInfo},
        {"Prop", &SaveData::LoadPropCount},
        {"Achievement", &SaveData::LoadAchievement},
        {"AdRelatedContent", &SaveData::LoadADRelatedCount},
        {"Climb", &SaveData::LoadClimb},
        {"Daily", &SaveData::LoadDaily},
        {"ShopSpSell", &SaveData::LoadSpSell},
        {"ADPoint", &SaveData::LoadADPointInfo},
        {"BattlePass", &SaveData::LoadBattlePassInfo},
        {"DailyTask", &SaveData::LoadDailyTask},
        {"Tower", &SaveData::LoadTowerLevel},
    };
    Restart();
    for (const auto& [key, entries] : *sections)
        if (auto it = olderReaders.find(key); it != olderReaders.end()) it->second(entries);
    SaveData::isInited = true;  // as that reader's load ends
    EXPECT_FALSE(SaveData::loadError);
    // Nothing filled the quest store, so the rebuilt text below must equal the file's sections
    // with "Quest" removed, byte for byte.
    EXPECT_FALSE(SaveData::QuestDict);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 250);

    ProfileJson::Sections withoutQuest = *sections;
    withoutQuest.Remove("Quest");
    EXPECT_EQ(SaveData::BuildJson(), ProfileJson::Serialize(withoutQuest));
}

TEST_F(FarmQuestTest, OlderSlotLayoutBecomesTaskEntries) {
    ProfileJson::Entries dict;
    // The lower-case "true" is accepted for this flag, as the check below shows; the sale reader
    // takes only "True".
    dict["SpTaskDone"].Set("IsDone", "true");
    // In this layout the key is a slot number and the id is a field, so slot 0 becomes "15_1". Its
    // "Extra" field is dropped, while "QuestID" stays in the entry.
    dict["0"].Set("QuestID", "15");
    dict["0"].Set("Begin", "05/01/2024 12:00:00");
    dict["0"].Set("Tower", "T201");
    dict["0"].Set("Extra", "x");
    // A slot with id -1 holds no task and disappears on load. Slot 2 has an id but neither a begin
    // time nor towers, and it is dropped as well.
    dict["1"].Set("QuestID", "-1");
    dict["2"].Set("QuestID", "16");
    dict["2"].Set("Flag", "1");
    // A key that already has a running number is kept as it is. The bare "18" gets the next free
    // count, 2, because "15_1" used 1 and the 4 here does not move the counter.
    dict["17_4"].Set("Begin", "05/01/2024 12:00:00");
    dict["17_4"].Set("Tower", "");
    dict["18"].Set("Begin", "05/02/2024 12:00:00");
    dict["18"].Set("Tower", "T302_T101");
    SaveData::LoadQuestInfo(dict);

    EXPECT_EQ(SaveData::QuestDict->Keys(), (std::vector<std::string>{"SpTaskDone", "15_1", "17_4", "18_2"}));
    EXPECT_EQ(SaveData::QuestDict->Find("15_1")->Keys(),
              (std::vector<std::string>{"QuestID", "Begin", "Tower"}));
    EXPECT_TRUE(SaveData::GetFarmSpTask());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"15", "17", "18"}));
    EXPECT_EQ(SaveData::GetQuestInfo()[2].UseTower, (Towers{"T302", "T101"}));
    // Four entries remain from the six given: the flag and the tasks 15, 17 and 18.
    EXPECT_EQ(log.Count("读取农场任务存档 4 条"), 1);
}

TEST_F(FarmQuestTest, RemovedTaskFreesItsRowForTheNextTask) {
    ASSERT_EQ(SaveData::Load(), 0);
    for (const char* id : {"12", "13", "14"})
        SaveData::SaveQuestInfo(id, kNoon);
    SaveData::RemoveQuestInfo("13");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"12", "14"}));
    // Task 20 names no task to replace, yet it fills the row that 13 left. Adding a task after a
    // removal therefore does not always put it at the end.
    SaveData::SaveQuestInfo("20", DateTime::MaxValue());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"12", "20", "14"}));
}

}  // namespace
