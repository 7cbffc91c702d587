/*
 * Checks Global's small conversions and rules: map numbers, progress, language codes, the version
 * number, the challenge switch, product ids and the reset of run state. Most tests walk a table of
 * inputs that leans on the edges, such as the last stage of a chapter, zero and negative numbers.
 * Where progress is involved, SaveData's static fields are the input and must be set before the
 * call.
 */
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"

namespace {

using GlobalTest = lf::test::EngineTest;

TEST_F(GlobalTest, MapNumbersTurnIntoChapterAndStage) {
    struct Case {
        // A map number is (chapter - 1) x 50 + stage, so 51 is 2-1. Going back, the division
        // rounds down: 0 gives 0-50 and -50 gives -1-50. -1 is the exception and stands for 1-1.
        int map, chapter, stage;
    } cases[] = {
        {1, 1, 1},   {49, 1, 49},  {50, 1, 50}, {51, 2, 1}, {99, 2, 49}, {100, 2, 50},
        {101, 3, 1}, {250, 5, 50}, {251, 6, 1}, {-1, 1, 1}, {0, 0, 50},  {-50, -1, 50},
    };
    for (const Case& c : cases) {
        int chapter = 0, stage = 0;
        Global::MapValueToStage(c.map, chapter, stage);
        EXPECT_EQ(chapter, c.chapter) << c.map;
        EXPECT_EQ(stage, c.stage) << c.map;
    }
}

TEST_F(GlobalTest, NextStageAfterProgress) {
    struct Case {
        // After stage 50 comes the next chapter's first stage, except after 5-50, where the answer
        // stays put. Chapter 0 is not corrected once it has a stage: 0-7 leads to 0-8.
        int maxChapter, maxStage, nextChapter, nextStage;
    } cases[] = {
        {0, 0, 1, 1},  {1, 0, 1, 1},   {1, 1, 1, 2},   {1, 49, 1, 50}, {1, 50, 2, 1},
        {4, 50, 5, 1}, {5, 49, 5, 50}, {5, 50, 5, 50}, {0, 7, 0, 8},
    };
    for (const Case& c : cases) {
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        int chapter = 0, stage = 0;
        Global::GetMaxChapterAndStage(chapter, stage);
        EXPECT_EQ(chapter, c.nextChapter) << c.maxChapter << "-" << c.maxStage;
        EXPECT_EQ(stage, c.nextStage) << c.maxChapter << "-" << c.maxStage;
    }
}

TEST_F(GlobalTest, StageCountIsClampedToTheGame) {
    struct Case {
        // The raw count is (chapter - 1) x 50 + stage, held within 0 to 250: 6-1 would be 251 and
        // 0-10 would be -40.
        int maxChapter, maxStage, count;
    } cases[] = {{1, 0, 0}, {1, 7, 7}, {2, 1, 51}, {5, 50, 250}, {6, 1, 250}, {0, 10, 0}};
    for (const Case& c : cases) {
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        EXPECT_EQ(Global::GetCurrStageCount(), c.count) << c.maxChapter << "-" << c.maxStage;
    }
}

TEST_F(GlobalTest, Languages) {
    struct Case {
        lf::SystemLanguage language;
        const char* code;
    } cases[] = {
        {lf::SystemLanguage::Chinese, "CNS"},
        {lf::SystemLanguage::ChineseSimplified, "CNS"},
        {lf::SystemLanguage::ChineseTraditional, "EN"},
        {lf::SystemLanguage::Japanese, "EN"},
        {lf::SystemLanguage::English, "EN"},
        {lf::SystemLanguage::Unknown, "EN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Global::GetLanguage(c.language), c.code);
}

TEST_F(GlobalTest, AppVersionAsANumber) {
    struct Case {
        const char* text;
        // Just the leading number counts, so "1.2.3" is 1.2 and "1.10" equals 1.1, which compares
        // lower than 1.5. Text without a number falls back to 1.
        float value;
        bool logged;
    } cases[] = {
        {"1.5", 1.5f, false},  {"2", 2, false},   {" 1.25 ", 1.25f, false}, {"1.2.3", 1.2f, false},
        {"1.10", 1.1f, false}, {"beta", 1, true}, {"x.y.z", 1, true},
    };
    for (const Case& c : cases) {
        // The log is read per row, so an earlier failure must not linger.
        log.Clear();
        lf::Application::SetVersion(c.text);
        EXPECT_FLOAT_EQ(Global::GetAppVersion(), c.value) << c.text;
        EXPECT_EQ(log.Contains("版本号无法转换成float"), c.logged) << c.text;
    }
}

TEST_F(GlobalTest, ChallengeSwitchIsStoredAndWritten) {
    EXPECT_FALSE(Global::isChallenge());
    // The counter may already have moved, so the test compares the difference: switching writes
    // the save exactly once.
    int writes = SaveData::WriteCount();
    Global::SetIsChallenge(true);
    EXPECT_TRUE(SaveData::challengeOn);
    EXPECT_TRUE(Global::isChallenge());
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

TEST_F(GlobalTest, ProductIdsByToken) {
    EXPECT_EQ(Global::skuArray[0], "k3_wdne578342660.200gems.099");
    EXPECT_EQ(Global::skuArray[2], "k3_wdne578342660.2300gems.999");
    EXPECT_EQ(Global::skuArray[11], "k3_wdne578342660.eldershin1.099");
    EXPECT_EQ(Global::skuArray[20], "k3_wdne578342660.mixpack.999");
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test.
    for (const std::string& id : Global::skuArray)
        EXPECT_EQ(id.rfind("k3_wdne578342660.", 0), 0u) << id;
}

TEST_F(GlobalTest, RunStateStartsAgainAtReset) {
    Global::currChapter = 3;
    Global::UIInitScene = -1;
    Global::ADResult = 1;
    Global::testMode = true;
    lf::Engine::Reset();
    EXPECT_EQ(Global::currChapter, -1);
    // The largest int is the default here, so -1 is an ordinary value for this field, unlike for
    // the chapter and the ad result.
    EXPECT_EQ(Global::UIInitScene, 2147483647);
    EXPECT_EQ(Global::ADResult, -1);
    EXPECT_FALSE(Global::testMode);
}

}  // namespace
