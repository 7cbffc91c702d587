// The chapter numbering every screen of the road to a battle shares: the two shown halves of the first
// chapter, the progress texts, the next stage's label, which chapter may be stored, which may be entered,
// the chapter chosen after a battle and the open chapter the picker stores. The halves are 20 and 30
// stages, as the tuning asset has them.
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class ChapterNumberingTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        Tune([](GlobalConfig& g) { g.FirstTwoChapterStages = {20, 30}; });
    }
    static void Progress(int chapter, int stage) {
        SaveData::maxChapter = chapter;
        SaveData::maxStage = stage;
    }
    static void LastBattle(int chapter, int stage) {
        Global::currChapter = chapter;
        Global::currStage = stage;
    }
};

TEST_F(ChapterNumberingTest, RealStagesShowInTheirHalfAndChaptersOneAbove) {
    struct Case {
        int chapter, stage;
        const char* shown;
    } cases[] = {
        {1, 1, "1-1"}, {1, 20, "1-20"}, {1, 21, "2-1"}, {1, 50, "2-30"}, {2, 1, "3-1"}, {5, 50, "6-50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper::ShowStageLabel(c.chapter, c.stage), c.shown) << c.chapter << "-" << c.stage;
    EXPECT_EQ(Helper::GetShowChapter(1, 1), 1);
    EXPECT_EQ(Helper::GetShowChapter(1, 2), 2);
    EXPECT_EQ(Helper::GetShowChapter(3, 0), 4);
}

TEST_F(ChapterNumberingTest, TheNextLabelRunsFromOneOneToFiveFifty) {
    struct Case {
        const char* what;
        int chapter, stage;
        const char* label;
    } cases[] = {
        {"a new profile", 1, 0, "1-1"},
        {"the last of the first half cleared", 1, 20, "2-1"},
        {"inside the second half", 1, 33, "2-14"},
        {"the first chapter through", 1, 50, "3-1"},
        {"inside chapter 3", 3, 17, "4-18"},
        {"4-50 cleared", 4, 50, "6-1"},
        {"5-50 cleared: 5-50 again", 5, 50, "6-50"},
    };
    for (const Case& c : cases) {
        Progress(c.chapter, c.stage);
        EXPECT_EQ(Helper::NextStageLabel(), c.label) << c.what;
    }
}

TEST_F(ChapterNumberingTest, ProgressCountsInTheShownHalf) {
    struct Case {
        const char* what;
        int maxChapter, maxStage, chapter, status;
        const char* text;
    } cases[] = {
        {"first half, new", 1, 0, 1, 1, "0/20"},
        {"first half, past it", 1, 27, 1, 1, "20/20"},
        {"second half before it", 1, 12, 1, 2, "0/30"},
        {"second half inside", 1, 27, 1, 2, "7/30"},
        {"second half, chapter through", 2, 3, 1, 2, "30/30"},
        {"an earlier chapter", 4, 10, 3, 0, "50/50"},
        {"the furthest chapter", 4, 10, 4, 0, "10/50"},
        {"a later chapter", 3, 50, 4, 0, "0/50"},
    };
    for (const Case& c : cases) {
        Progress(c.maxChapter, c.maxStage);
        Text text;
        Helper::SetTxtStageShow(c.chapter, c.status, &text);
        EXPECT_EQ(text.GetText(), c.text) << c.what;
    }
}

TEST_F(ChapterNumberingTest, OnlyReachedChaptersAndHalvesAreStoredButTheNextOpensAfterItsFifty) {
    struct Case {
        const char* what;
        int maxChapter, maxStage, chapter, status;
        bool save, open;
    } cases[] = {
        {"the first half of a new profile", 1, 0, 1, 1, true, true},
        {"the second half before F0", 1, 19, 1, 2, false, false},
        {"the second half at F0", 1, 20, 1, 2, true, true},
        {"the first chapter without a half", 3, 0, 1, 0, false, false},
        {"the furthest chapter", 2, 17, 2, 0, true, true},
        {"the next chapter at 2-17", 2, 17, 3, 0, false, false},
        {"the next chapter at 2-50", 2, 50, 3, 0, false, true},
        {"two chapters on at 2-50", 2, 50, 4, 0, false, false},
    };
    for (const Case& c : cases) {
        Progress(c.maxChapter, c.maxStage);
        EXPECT_EQ(Helper::CheckCanSave(c.chapter, c.status), c.save) << c.what;
        EXPECT_EQ(Helper::CheckChapterOpen(c.chapter, c.status), c.open) << c.what;
    }
    // Test mode opens every chapter, but stores nothing more.
    Global::testMode = true;
    Progress(2, 17);
    EXPECT_TRUE(Helper::CheckChapterOpen(3, 0));
    EXPECT_TRUE(Helper::CheckChapterOpen(5, 0));
    EXPECT_FALSE(Helper::CheckCanSave(3, 0));
}

// The chapter the menu shows after a battle moves on only when the progress reached the stage that was
// played: a defeat on the furthest stage stays on its chapter.
TEST_F(ChapterNumberingTest, AfterABattleTheChapterMovesOnOnlyPastAReachedStage) {
    struct Case {
        const char* what;
        int maxChapter, maxStage;  // after the battle
        int playedChapter, playedStage;
        int selected, status;  // before
        int chapter, half;     // chosen
    } cases[] = {
        {"a win on 2-50", 2, 50, 2, 50, 2, 0, 3, 0},
        {"a defeat on 2-50, the furthest", 2, 49, 2, 50, 2, 0, 2, 0},
        {"2-50 replayed far ahead", 4, 10, 2, 50, 2, 0, 3, 0},
        {"a win on 5-50 stays on 5", 5, 50, 5, 50, 5, 0, 5, 0},
        {"a win on 1-F0", 1, 20, 1, 20, 1, 1, 1, 2},
        {"a defeat on 1-F0", 1, 19, 1, 20, 1, 1, 1, 1},
        {"1-F0 replayed inside the second half", 1, 33, 1, 20, 1, 1, 1, 2},
        {"a win on 1-50", 1, 50, 1, 50, 1, 2, 2, 0},
        {"a defeat on 1-50", 1, 49, 1, 50, 1, 2, 1, 2},
        {"1-50 replayed far ahead", 4, 10, 1, 50, 1, 2, 2, 0},
        {"another stage", 3, 12, 3, 12, 3, 0, 3, 0},
        {"no battle this run", 3, 50, -1, -1, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        Progress(c.maxChapter, c.maxStage);
        LastBattle(c.playedChapter, c.playedStage);
        int chapter = c.selected, half = c.status;
        Helper::ChooseChapterAfterBattle(chapter, half);
        EXPECT_EQ(chapter, c.chapter) << c.what;
        EXPECT_EQ(half, c.half) << c.what;
    }
}

// The picker stores only an open chapter: a clamped chapter takes its own half, and a locked second half
// of the first chapter becomes the first.
TEST_F(ChapterNumberingTest, ThePickerStoresAnOpenChapterWithItsOwnHalf) {
    struct Case {
        const char* what;
        int maxChapter, maxStage, chapter, status;
        int stored, half;
    } cases[] = {
        {"chapter 4 at 2-17", 2, 17, 4, 0, 2, 0},
        {"chapter 4 at 3-50", 3, 50, 4, 0, 4, 0},
        {"chapter 3 at 1-25: the second half", 1, 25, 3, 0, 1, 2},
        {"chapter 3 at 1-5: the first half", 1, 5, 3, 0, 1, 1},
        {"a locked second half", 1, 5, 1, 2, 1, 1},
        {"an open second half", 1, 21, 1, 2, 1, 2},
        {"an open first half", 2, 3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Progress(c.maxChapter, c.maxStage);
        int chapter = c.chapter, half = c.status;
        Helper::ClampToOpenChapter(chapter, half);
        EXPECT_EQ(chapter, c.stored) << c.what;
        EXPECT_EQ(half, c.half) << c.what;
        EXPECT_TRUE(Helper::CheckChapterOpen(chapter, half)) << c.what;
    }
    Global::testMode = true;
    Progress(2, 17);
    int chapter = 5, half = 0;
    Helper::ClampToOpenChapter(chapter, half);
    EXPECT_EQ(chapter, 5);
}

}  // namespace
}  // namespace lf::test
