// The chapter carousel on the game page: the chapter it opens on after a battle, its texts in the shown
// numbering, the slide on real time with its arrow held, the marks, Save's refusal of a locked chapter and
// the pass entry's optional hook.
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/text/RVLocalization.h"
#include "screens/chapters/UIChangeChapterNew.h"
#include "screens/chapters/uiImgChapter.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class ChapterCarouselTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        Tune([](GlobalConfig& g) { g.FirstTwoChapterStages = {20, 30}; });
    }
    void TearDown() override {
        GameHooks::Get().BattlePassEntryInit.Clear();
        MenuTest::TearDown();
    }
    static void Player(int maxChapter, int maxStage, int selected, int status) {
        SaveData::maxChapter = maxChapter;
        SaveData::maxStage = maxStage;
        SaveData::currSelectChapter = selected;
        SaveData::firstChapterStatus = status;
    }
    UIChangeChapterNew* Carousel() {
        if (!OpenMenu()) return nullptr;
        UIGame* game = Game();
        if (!game || !game->uiChangeChapter) return nullptr;
        Step(8);  // the six marks, one a frame
        return game->uiChangeChapter->GetComponent<UIChangeChapterNew>();
    }
    static std::string Name(int shown, const char* key) {
        return std::to_string(shown) + "-" + RVLocalization::GetText(key);
    }
};

TEST_F(ChapterCarouselTest, ANewPlayerSeesTheFirstHalfWithItsLocalisedName) {
    Player(1, 0, -1, 1);
    UIChangeChapterNew* carousel = Carousel();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->GetCurrShowChapter(), 1);
    EXPECT_EQ(carousel->txtChapterName->GetText(), Name(1, "UI_ChapterNameText_01"));
    EXPECT_NE(carousel->txtChapterName->GetText(), "1-UI_ChapterNameText_01");
    EXPECT_EQ(carousel->txtProgress->GetText(), "0/20");
    EXPECT_EQ(carousel->txtNowStage->GetText(), "1-1");
    EXPECT_FALSE(carousel->btnChangeChapter[0]->GetGameObject().ActiveSelf());
    ASSERT_EQ(carousel->imgChapterList.size(), 6u);
    EXPECT_FALSE(carousel->imgChapterList[0]->isLock);
    EXPECT_TRUE(carousel->imgChapterList[1]->isLock);
    EXPECT_TRUE(carousel->imgChapterList[0]->imgSelect->GetGameObject().ActiveSelf());
}

// After a battle: a win on the furthest 2-50 opens chapter 3 (shown 4), a defeat there stays on 2; the
// profile is not written by the choice.
TEST_F(ChapterCarouselTest, AfterADefeatOnTheFurthestFiftyTheCarouselStays) {
    struct Case {
        const char* what;
        int maxStage;
        int shown;
        const char* progress;
    } cases[] = {
        {"a win", 50, 4, "0/50"},
        {"a defeat", 49, 3, "49/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player(2, c.maxStage, 2, 0);
        Global::currChapter = 2;
        Global::currStage = 50;
        UIChangeChapterNew* carousel = Carousel();
        ASSERT_TRUE(carousel);
        EXPECT_EQ(carousel->GetCurrShowChapter(), c.shown);
        EXPECT_EQ(carousel->txtProgress->GetText(), c.progress);
        EXPECT_EQ(SaveData::currSelectChapter, c.shown - 1);
        EXPECT_EQ(carousel->CheckCanSave(), c.shown == 3);
    }
}

// The left arrow slides in the first half in 0.2 s of real time, paused or not; meanwhile that arrow is
// held; then the texts, the half, the marks and the pass entry follow.
TEST_F(ChapterCarouselTest, TheLeftArrowSlidesInTheFirstHalfOnRealTime) {
    std::vector<int> passChapters;
    GameHooks::Get().BattlePassEntryInit.Register(
        [&passChapters](GameObject&, int chapter) { passChapters.push_back(chapter); });
    Player(1, 33, 1, 2);
    UIChangeChapterNew* carousel = Carousel();
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->GetCurrShowChapter(), 2);
    EXPECT_EQ(carousel->txtChapterName->GetText(), Name(2, "UI_ChapterNameText_02"));
    EXPECT_EQ(carousel->txtProgress->GetText(), "13/30");
    EXPECT_EQ(carousel->txtNowStage->GetText(), "2-14");
    EXPECT_EQ(passChapters, std::vector<int>{1});
    SkeletonGraphic* before = carousel->aniCurr.Get();
    SetTimeScale(0);
    Tap(carousel->btnChangeChapter[0].Get());
    EXPECT_FALSE(carousel->btnChangeChapter[0]->Interactable());
    StepSeconds(0.18, 0.01);
    EXPECT_EQ(carousel->GetCurrShowChapter(), 2);
    StepSeconds(0.04, 0.01);
    EXPECT_TRUE(carousel->btnChangeChapter[0]->Interactable());
    EXPECT_EQ(carousel->GetCurrShowChapter(), 1);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);
    EXPECT_EQ(carousel->aniPrepare.Get(), before);
    EXPECT_EQ(carousel->txtChapterName->GetText(), Name(1, "UI_ChapterNameText_01"));
    EXPECT_EQ(carousel->txtProgress->GetText(), "20/20");
    EXPECT_TRUE(carousel->imgChapterList[0]->imgSelect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(carousel->imgChapterList[1]->imgSelect->GetGameObject().ActiveSelf());
    EXPECT_EQ(passChapters, (std::vector<int>{1, 1}));
    EXPECT_FALSE(carousel->btnChangeChapter[0]->GetGameObject().ActiveSelf());
    // A slide past the end does nothing.
    Tap(carousel->btnChangeChapter[0].Get());
    StepSeconds(0.3, 0.01);
    EXPECT_EQ(carousel->GetCurrShowChapter(), 1);
}

TEST_F(ChapterCarouselTest, ThePassEntryIsQuietWithoutItsHook) {
    Player(3, 10, 3, 0);
    UIChangeChapterNew* carousel = Carousel();
    ASSERT_TRUE(carousel);
    EXPECT_FALSE(log.Contains("GameHooks.BattlePassEntryInit"));
    Tap(carousel->btnChangeChapter[1].Get());
    StepSeconds(0.3);
    EXPECT_EQ(carousel->GetCurrShowChapter(), 5);
    EXPECT_FALSE(log.Contains("GameHooks.BattlePassEntryInit"));
}

}  // namespace
}  // namespace lf::test
