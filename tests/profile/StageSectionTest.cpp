/*
 * Checks how stage results, climb progress and the daily stage are kept in the profile and turned
 * into section text. The state sits in static members of SaveData, so a test changes it through
 * the save calls or feeds hand-built entries to a loader, then reads it back through getters or as
 * JSON. Two tests also go through Write, Restart and a second Load, which shows that the values
 * survive in the stored profile and not just in memory.
 */
#include <optional>
#include <string>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using StageSectionTest = lf::test::ProfileTest;

// Runs the three section writers into one container, then copies the named section alone into a
// second one, so an expected text need not mention the others. An empty result means that the
// writers left the section out altogether, which differs from a section with no fields.
std::string SectionJson(const char* name) {
    ProfileJson::Sections sections;
    SaveData::WriteStageData(sections);
    SaveData::WriteClimb(sections);
    SaveData::WriteDaily(sections);
    const ProfileJson::Entries* entries = sections.Find(name);
    if (!entries) return "";
    ProfileJson::Sections only;
    only.Set(name, *entries);
    return ProfileJson::Serialize(only);
}

// Each step saves one result and states the totals and the furthest mark after it.
TEST_F(StageSectionTest, TotalsAndFurthestMark) {
    // Steps build on each other, so their order matters. A replay swaps the old stars for the new:
    // chapter 2 stage 1 falls from 3 stars to 1, and the total goes from 9 to 7. The mark compares
    // chapter, then stage, then stars, and never moves back.
    struct Step {
        int chapter, stage, stars;
        bool barrier, challenge;
        int totalStar, totalB, totalC;
        int maxChapter, maxStage, maxStatus;
    } steps[] = {
        {1, 1, 2, false, false, 2, 0, 0, 1, 1, 2},
        {1, 1, 3, true, false, 3, 1, 0, 1, 1, 3},  // more stars on the furthest stage raise its mark
        {1, 1, 3, true, true, 3, 1, 1, 1, 1, 3},   // equal stars leave the mark
        {1, 1, 2, true, true, 2, 1, 1, 1, 1, 3},   // a worse result is stored as given; the mark stays
        {1, 50, 1, false, false, 3, 1, 1, 1, 50, 1},
        {2, 1, 3, false, true, 6, 1, 2, 2, 1, 3},    // a new chapter moves the mark
        {1, 10, 3, true, false, 9, 2, 2, 2, 1, 3},   // an earlier chapter never does
        {2, 1, 1, false, false, 7, 2, 2, 2, 1, 3},   // flags are never counted twice, never taken back
        {2, 0, 3, false, false, 10, 2, 2, 2, 1, 3},  // an earlier stage of the same chapter
    };
    // Load gives 0 here, where nothing has been stored yet, and 1 after the Write and Restart
    // below.
    ASSERT_EQ(SaveData::Load(), 0);
    int line = 0;
    for (const Step& s : steps) {
        ++line;
        SaveData::SaveStageStage(s.chapter, s.stage, s.stars, s.barrier, s.challenge);
        EXPECT_EQ(SaveData::totalStar, s.totalStar) << "step " << line;
        EXPECT_EQ(SaveData::totalClearB, s.totalB) << "step " << line;
        EXPECT_EQ(SaveData::totalClearC, s.totalC) << "step " << line;
        EXPECT_EQ(SaveData::maxChapter, s.maxChapter) << "step " << line;
        EXPECT_EQ(SaveData::maxStage, s.maxStage) << "step " << line;
        EXPECT_EQ(SaveData::maxStageStatus, s.maxStatus) << "step " << line;
        std::optional<StageStatus> stored = SaveData::GetStageStatus(s.chapter, s.stage);
        ASSERT_TRUE(stored) << "step " << line;
        EXPECT_EQ(stored->star, s.stars) << "step " << line;
        EXPECT_EQ(stored->clearBarrier, s.barrier) << "step " << line;
        EXPECT_EQ(stored->clearChallenge, s.challenge) << "step " << line;
    }
    // Both kinds of gap give an empty optional: a chapter with no results, and an unplayed stage
    // in a chapter that has some.
    EXPECT_FALSE(SaveData::GetStageStatus(3, 1));
    EXPECT_FALSE(SaveData::GetStageStatus(1, 2));
    // Stages appear in the order they were first saved, not by number, so 50 precedes 10. Saving a
    // stage again changes its text but keeps its place.
    EXPECT_EQ(SectionJson("Stage"),
              R"({"Stage":{"1":{"1":"2_True_True","50":"1_False_False","10":"3_True_False"},)"
              R"("2":{"1":"1_False_False","0":"3_False_False"}}})");

    // The totals and the mark travel in "Process" (which writes them beside a time stamp, as every
    // started profile has), the results in "Stage".
    SaveData::SaveUpdateQuest();
    SaveData::Write();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::totalStar, 10);
    EXPECT_EQ(SaveData::totalClearC, 2);
    EXPECT_EQ(SaveData::maxChapter, 2);
    EXPECT_EQ(SaveData::maxStageStatus, 3);
    EXPECT_EQ(SaveData::GetStageStatus(1, 10)->ToString(), "3_True_False");
}

// The field is stars, barrier flag and challenge flag joined by underscores. Missing flags read as
// false, letter case doesn't matter, and spaces around the number are accepted.
TEST_F(StageSectionTest, StageFieldForms) {
    struct Case {
        const char* text;
        int stars;
        bool barrier, challenge;
    } cases[] = {
        {"2", 2, false, false},
        {"3_True", 3, true, false},
        {"1_false_TRUE", 1, false, true},
        {" 0 _False_False", 0, false, false},
    };
    for (const Case& c : cases) {
        Restart();
        ProfileJson::Entries dict;
        dict["1"].Set("4", c.text);
        SaveData::LoadStageStage(dict);
        std::optional<StageStatus> stored = SaveData::GetStageStatus(1, 4);
        ASSERT_TRUE(stored) << c.text;
        EXPECT_EQ(stored->star, c.stars) << c.text;
        EXPECT_EQ(stored->clearBarrier, c.barrier) << c.text;
        EXPECT_EQ(stored->clearChallenge, c.challenge) << c.text;
        EXPECT_FALSE(SaveData::loadError) << c.text;
    }
}

// A bad chapter key drops the whole chapter and is logged by that key alone, while a bad stage key
// drops one result and is logged as chapter:stage. The good result beside it is still loaded.
TEST_F(StageSectionTest, BadStageKeysAreSkippedAndFlagged) {
    ProfileJson::Entries dict;
    dict["x"].Set("1", "3_True_False");
    dict["2"].Set("one", "3");
    dict["2"].Set("2", "1_True_False");
    SaveData::LoadStageStage(dict);
    EXPECT_TRUE(SaveData::loadError);
    EXPECT_EQ(log.Count("无效关卡得分 x"), 1);
    EXPECT_EQ(log.Count("无效关卡得分 2:one"), 1);
    EXPECT_EQ(SaveData::StageDict->Count(), 1);
    EXPECT_EQ(SaveData::GetStageStatus(2, 2)->star, 1);
}

TEST_F(StageSectionTest, ClimbDefaults) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_EQ(SaveData::GetCurrClimbMap(), 11);
    EXPECT_EQ(SaveData::GetCurrClimbStage(), 0);
    EXPECT_EQ(SaveData::GetCurrClimbAward(), 0);
    // The getters answer with defaults, 11 for the map and 0 for the others, without creating the
    // dictionary, so no section is written for an untouched climb.
    EXPECT_FALSE(SaveData::ClimbDict);
    EXPECT_EQ(SectionJson("Climb"), "");

    // A negative map is ignored, but 0 is a real value and must replace the default of 11.
    SaveData::SaveClimbMap(-1);
    EXPECT_EQ(SaveData::GetCurrClimbMap(), 11);
    SaveData::SaveClimbMap(0);
    EXPECT_EQ(SaveData::GetCurrClimbMap(), 0);
    SaveData::SaveClimbStage(21);
    SaveData::SaveClimbAward(1);
    EXPECT_EQ(SectionJson("Climb"), R"({"Climb":{"ClimbStage":{"Map":"0","Floor":"21","Award":"1"}}})");
    SaveData::Write();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetCurrClimbStage(), 21);
    EXPECT_EQ(SaveData::GetCurrClimbAward(), 1);
    EXPECT_EQ(SaveData::GetCurrClimbMap(), 0);
}

TEST_F(StageSectionTest, DailyStaysLockedUntilOpened) {
    EXPECT_FALSE(SaveData::DailySystemIsUnlock());
    EXPECT_EQ(SectionJson("Daily"), "");
    SaveData::RefreshDaily(7);
    EXPECT_TRUE(SaveData::DailySystemIsUnlock());
    EXPECT_EQ(SectionJson("Daily"), R"({"Daily":{"DailyStage":{"MapIndex":"7","ProgressIndex":"0"}}})");
    SaveData::SaveDailyStatus(3, 9);
    // The starting -5 is a value the getter should never return, so an output left unset would
    // fail the checks. The progress index comes first and the map second, the reverse of their
    // order in the JSON.
    int index = -5, map = -5;
    SaveData::GetDailyStatus(index, map);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(map, 9);

    // Keys are matched by containment.
    ProfileJson::Entries dict;
    // OldMapIndex contains MapIndex and xProgressIndex contains ProgressIndex, so both load,
    // replacing 9 with 4 and 3 with 2.
    dict["DailyStage"].Set("OldMapIndex", "4");
    dict["DailyStage"].Set("xProgressIndex", "2");
    SaveData::LoadDaily(dict);
    SaveData::GetDailyStatus(index, map);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(map, 4);
}

}  // namespace
