// The chapter picker (2301) and the chapter bar: the page in view drives the half in memory, the enter
// button's gate, the open chapter and half that a confirm stores and writes, the exit that restores the
// half, and the bar's localised name following WhenSelectChapterChange.
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "screens/chapters/UIChangeChapter.h"
#include "screens/chapters/UIChapter.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class ChapterPickerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        Tune([](GlobalConfig& g) { g.FirstTwoChapterStages = {20, 30}; });
    }
    static void Player(int maxChapter, int maxStage, int selected, int status) {
        SaveData::maxChapter = maxChapter;
        SaveData::maxStage = maxStage;
        SaveData::currSelectChapter = selected;
        SaveData::firstChapterStatus = status;
    }
    UIChapter* OpenPicker() {
        if (!OpenMenu()) return nullptr;
        auto* picker = dynamic_cast<UIChapter*>(UIMgr::Instance()->OpenUI(CommonUI::Chapter, true));
        if (!picker) return nullptr;
        picker->Init(nullptr, {});
        StepSeconds(0.5);
        return picker;
    }
    // Swipes to page j (0 the first half, 1 the second, j the real chapter j above).
    void ShowPage(UIChapter* picker, int j) {
        picker->pageControl->SetPage(picker->minMax.first + j);
        StepSeconds(0.5);
    }
    // The stored profile, read back from the file.
    static std::pair<int, int> Stored() {
        SaveData::currSelectChapter = 99;
        SaveData::firstChapterStatus = 99;
        SaveData::Load();
        return {SaveData::currSelectChapter, SaveData::firstChapterStatus};
    }
};

TEST_F(ChapterPickerTest, ALockedChapterShowsItsLockAndAConfirmStoresTheFurthestOpenOne) {
    Player(2, 17, 2, 0);
    UIChapter* picker = OpenPicker();
    ASSERT_TRUE(picker && picker->isInit);
    EXPECT_EQ(picker->targetChapter, 2);
    EXPECT_EQ(picker->txtChapter->GetText(), RVLocalization::GetText("UI_ChapterNameText_03"));
    EXPECT_EQ(picker->txtProgress->GetText(), "17/50");
    EXPECT_TRUE(picker->btnEnterChapter->GetGameObject().ActiveSelf());
    ShowPage(picker, 4);
    EXPECT_EQ(picker->targetChapter, 4);
    EXPECT_FALSE(picker->btnEnterChapter->GetGameObject().ActiveSelf());
    EXPECT_TRUE(picker->txtUnlock->GetGameObject().ActiveSelf());
    EXPECT_EQ(picker->txtProgress->GetText(), "0/50");
    picker->OnClose();
    EXPECT_EQ(Stored(), (std::pair<int, int>{2, 0}));
}

TEST_F(ChapterPickerTest, TheChapterAfterAClearedFiftyOpensAndIsStored) {
    Player(3, 50, 3, 0);
    UIChapter* picker = OpenPicker();
    ASSERT_TRUE(picker);
    ShowPage(picker, 4);
    EXPECT_TRUE(picker->btnEnterChapter->GetGameObject().ActiveSelf());
    Tap(picker->btnEnterChapter.Get());
    EXPECT_EQ(Stored(), (std::pair<int, int>{4, 0}));
}

// A clamped chapter takes its own half, and a locked second half becomes the first: the picker never
// stores a half that is not open.
TEST_F(ChapterPickerTest, AConfirmStoresAnOpenHalfOfTheFirstChapter) {
    struct Case {
        const char* what;
        int maxStage, page;
        std::pair<int, int> stored;
    } cases[] = {
        {"the locked second half", 5, 1, {1, 1}},
        {"chapter 3 before F0", 5, 3, {1, 1}},
        {"chapter 3 inside the second half", 25, 3, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player(1, c.maxStage, 1, 1);
        SaveData::Write();
        UIChapter* picker = OpenPicker();
        ASSERT_TRUE(picker);
        ShowPage(picker, c.page);
        EXPECT_FALSE(picker->EnterEnabled());
        picker->OnClose();
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST_F(ChapterPickerTest, ExitLeavesTheChapterAndHalfAsAtOpening) {
    Player(1, 33, 1, 2);
    SaveData::Write();
    UIChapter* picker = OpenPicker();
    ASSERT_TRUE(picker);
    ShowPage(picker, 0);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);  // the half follows the page, in memory
    ShowPage(picker, 3);
    EXPECT_EQ(SaveData::firstChapterStatus, 0);
    Tap(picker->btnExit.Get());
    EXPECT_EQ(SaveData::currSelectChapter, 1);
    EXPECT_EQ(SaveData::firstChapterStatus, 2);
    EXPECT_EQ(Stored(), (std::pair<int, int>{1, 2}));
}

TEST_F(ChapterPickerTest, TestModeOpensEveryChapter) {
    Player(2, 17, 2, 0);
    Global::testMode = true;
    UIChapter* picker = OpenPicker();
    ASSERT_TRUE(picker);
    ShowPage(picker, 5);
    EXPECT_TRUE(picker->btnEnterChapter->GetGameObject().ActiveSelf());
    EXPECT_FALSE(picker->oritenImg[1]->ActiveSelf());
    EXPECT_TRUE(picker->oritenImg[0]->ActiveSelf());
}

// The bar names its chapter localised (not by its key) and follows the picker's confirm.
TEST_F(ChapterPickerTest, TheBarShowsTheLocalisedNameAndFollowsTheConfirm) {
    Player(3, 10, 3, 0);
    ASSERT_TRUE(OpenMenu());
    Ref<GameObject> source = ABOperation::Load<GameObject>("UIChangeChapter", "ABPrefab/UI/UIGame");
    ASSERT_TRUE(source);
    GameObject* copy = Instantiate(source.Get(), &UIMgr::Instance()->GetTransform());
    Step(2);
    UIChangeChapter* bar = copy->GetComponent<UIChangeChapter>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->btnChoseChapter);
    ASSERT_TRUE(bar->skeleton);
    EXPECT_EQ(bar->txtChapter->GetText(), RVLocalization::GetText("UI_ChapterNameText_04"));
    EXPECT_NE(bar->txtChapter->GetText(), "UI_ChapterNameText_04");
    EXPECT_EQ(bar->txtStage->GetText(), "10/50");
    Tap(bar->btnChoseChapter.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::Chapter));
    StepSeconds(0.5);
    auto* picker = dynamic_cast<UIChapter*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(picker);
    ShowPage(picker, 2);
    Tap(picker->btnEnterChapter.Get());
    EXPECT_EQ(bar->txtChapter->GetText(), RVLocalization::GetText("UI_ChapterNameText_03"));
    EXPECT_EQ(bar->txtStage->GetText(), "50/50");
}

}  // namespace
}  // namespace lf::test
