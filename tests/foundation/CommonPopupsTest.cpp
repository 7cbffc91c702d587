/*
 * Opens the shared popups and steps time to see when they hide and what they leave on the window
 * stack. The tests set the flags SceneMgr::isLoading and Global::inPurchase themselves, in the
 * role of a scene that becomes ready or a purchase that ends. Setting the time scale to 0
 * separates the popups that follow game time, such as the loading bar, from the toasts and the
 * battle mask, which go on in a paused game. The tip tests add a recording main panel and a shop,
 * to show where the get button leads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UICommonMask.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UICommonTips.h"
#include "foundation/windows/UIMaskBattle.h"
#include "foundation/windows/UIMsgShow.h"
#include "foundation/windows/UIProgress.h"
#include "monetisation/UIShop.h"
#include "screens/UIMainPanel.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

class CommonPopupsTest : public WindowTest {};

// ---- loading bar ----

float Fill(UIProgress* bar) {
    // The image shows bar time divided by 1.5, so the hold at 0.5 is one third and a full bar is
    // 1.5.
    return bar->mImgProgress->FillAmount();
}

TEST_F(CommonPopupsTest, ALoadOfThreeSecondsHoldsAtOneThirdThenFillsWithinHalfASecond) {
    SceneMgr::isLoading = true;
    UIProgress* bar = UIProgress::Instance();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->mImgProgress);
    bar->Init();
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(bar), 0);
    // 0.04 of bar time a frame: 0.48 after 12 frames, held at 0.5 from the 13th.
    Step(12);
    EXPECT_NEAR(Fill(bar), 0.48f / 1.5f, 1e-4);
    // 13 frames would make 0.52, but while the scene loads the bar time is capped at 0.5.
    Step(1);
    EXPECT_NEAR(Fill(bar), 1.f / 3, 1e-5);
    // 12, 1 and 137 frames are 150, or 3 s at 1/50 s a frame. The fill is checked on each of them,
    // so even a brief creep past the hold fails.
    for (int i = 0; i < 137; ++i) {  // the rest of 3 s
        Step(1);
        ASSERT_NEAR(Fill(bar), 1.f / 3, 1e-5) << "frame " << i;
    }
    SceneMgr::isLoading = false;  // the scene reports itself ready
    // 24 frames bring the bar time to 0.5 + 0.96 = 1.46, just short of full. Two more make 1.54,
    // which avoids relying on rounding at exactly 1.5.
    Step(24);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_NEAR(Fill(bar), (0.5f + 24 * 0.04f) / 1.5f, 1e-4);
    Step(2);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    // The time goes back to 0 on hiding, so the bar can be shown again from empty.
    EXPECT_FLOAT_EQ(bar->time, 0);
}

TEST_F(CommonPopupsTest, AnInstantLoadJumpsToOneThirdAtOnceThenFills) {
    SceneMgr::isLoading = false;
    UIProgress* bar = UIProgress::Instance();
    ASSERT_TRUE(bar);
    bar->Init();
    // With nothing to wait for, the first frame skips the slow climb and puts the bar time at 0.5
    // directly.
    Step(1);
    EXPECT_NEAR(Fill(bar), 1.f / 3, 1e-5);
    // 0.5 + 23 * 0.04 = 1.42, still below 1.5; the three frames after it reach 1.54.
    Step(23);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    Step(3);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

TEST_F(CommonPopupsTest, TheBarStandsStillWhileTheGameIsPaused) {
    UIProgress* bar = UIProgress::Instance();
    SceneMgr::isLoading = true;
    bar->Init();
    Step(5);
    SetTimeScale(0);
    // The five frames before gave 0.2 of bar time, and a hundred frames at time scale 0 add
    // nothing to it.
    Step(100);
    EXPECT_NEAR(Fill(bar), 0.2f / 1.5f, 1e-5);
    SceneMgr::isLoading = false;  // ready while paused: the bar jumps to one third and waits there
    Step(100);
    EXPECT_NEAR(Fill(bar), 1.f / 3, 1e-5);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    SetTimeScale(1);
    // From 0.5 the bar needs 1.0 more, which is 25 frames of 0.04 and one to spare.
    Step(26);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

TEST_F(CommonPopupsTest, ASceneChangeShowsTheBarWhichOutlivesTheScene) {
    SceneManager::Register("From", nullptr);
    SceneManager::Register("To", nullptr);
    SceneManager::LoadSceneImmediate("From");
    Step(1);
    // The flag is set and the bar is up as soon as this returns, before a single frame of the
    // change has run.
    SceneMgr::LoadScene("To");
    EXPECT_TRUE(SceneMgr::isLoading);
    UIProgress* bar = UIProgress::Instance();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // More than the 13 frames the bar needs to reach its hold. The flag is still set in the new
    // scene, so the bar waits at one third until the test clears it.
    Step(20);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "To");
    EXPECT_EQ(UIProgress::Instance(), bar);  // kept, not made again
    EXPECT_NEAR(Fill(bar), 1.f / 3, 1e-5);
    SceneMgr::isLoading = false;
    Step(30);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    // The next change shows the same bar from empty again.
    SceneMgr::LoadScene("From");
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(bar), 0);
}

TEST_F(CommonPopupsTest, OnSquatScreensTheBarBackgroundIsScaledUp) {
    for (auto [w, h, scale] : {std::tuple{1536, 2048, 1.34f}, std::tuple{1080, 1920, 1.f}}) {
        // The bar is kept once made, so each screen size needs a fresh engine, and the templates
        // have to be registered again before the bar can be built.
        Engine::Reset();
        UITemplates::RegisterAll();
        // Set before the first Instance call, as the scale is expected on the new bar without a
        // call to Init. 1536 by 2048 is a ratio of 0.75 and is scaled; 1080 by 1920 is 0.5625 and
        // is not.
        Screen::SetSize(w, h);
        UIProgress* bar = UIProgress::Instance();
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->mTransBG->LocalScale().x, scale);
        EXPECT_FLOAT_EQ(bar->mTransBG->LocalScale().z, scale);
    }
}

// ---- toast ----

std::vector<UIMsgShow*> Lines(UIBase* window, bool activeOnly) {
    // Looks at direct children and keeps their order, so index 0 is the older line while both are
    // shown. Idle lines stay children and are left out with activeOnly.
    std::vector<UIMsgShow*> lines;
    for (Transform* child : window->GetTransform().Children())
        if (auto* line = child->GetGameObject().GetComponent<UIMsgShow>())
            if (!activeOnly || line->GetGameObject().ActiveSelf()) lines.push_back(line);
    return lines;
}

TEST_F(CommonPopupsTest, OverlappingToastsUseTwoLinesThatEndOnTheirOwnOnRealTime) {
    UIMgr* m = Menu();
    Helper::ShowCommonMsg("first");
    // The toast is a permanent window, kept apart from the stack; inUseUI therefore stays empty
    // while messages are shown.
    auto* toast = dynamic_cast<UICommonMsg*>(m->PermanentWinDict.at(PermanentUI::CommonMsg)->uiScript.Get());
    ASSERT_TRUE(toast);
    ASSERT_EQ(Lines(toast, true).size(), 1u);
    UIMsgShow* first = Lines(toast, true)[0];
    EXPECT_EQ(first->txtMsg->GetText(), "first");
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, toast->appearY);
    SetTimeScale(0);  // paused: toasts run on real time
    // The second toast starts 0.2 s after the first, so each must keep a clock of its own.
    StepSeconds(0.2);
    Helper::ShowCommonMsg("second");
    ASSERT_EQ(Lines(toast, true).size(), 2u);
    UIMsgShow* second = Lines(toast, true)[1];
    EXPECT_NE(second, first);
    EXPECT_EQ(second->txtMsg->GetText(), "second");
    EXPECT_TRUE(m->inUseUI.empty());
    StepSeconds(0.26);  // 0.46 s after the first toast
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    // At 0.54 s the first line is over, while the second is 0.34 s old and stays.
    StepSeconds(0.08);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    // The hidden line rests at the end values of its fade and shrink.
    EXPECT_NEAR(first->canvasGroup->Alpha(), toast->disappearAlpha, 1e-5);
    EXPECT_NEAR(first->GetTransform().LocalScale().x, toast->disappearScale, 1e-5);
    // The second line is now 0.64 s old. Both lines wait in the queue, which is why the third
    // message adds no child.
    StepSeconds(0.3);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(toast->scriptMsgShowQueue.size(), 2u);
    // A later toast reuses an idle line.
    Helper::ShowCommonMsg("third");
    EXPECT_EQ(Lines(toast, false).size(), 2u);
    EXPECT_EQ(Lines(toast, true).size(), 1u);
    EXPECT_EQ(Lines(toast, true)[0]->txtMsg->GetText(), "third");
}

// ---- lack-of-currency tip ----

class RecordingMainPanel : public UIMainPanel {
  public:
    // Records the click instead of acting on it, with the number of stacked windows at that
    // moment. This lets a test prove that the windows were closed before the panel was called.
    void OnGetDiamondClick() override {
        ++clicks;
        // -1 marks a click that came when there was no menu.
        stackAtClick = UIMgr::Instance() ? static_cast<int>(UIMgr::Instance()->inUseUI.size()) : -1;
    }
    int clicks = 0;
    int stackAtClick = -1;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommonTipsTest : public CommonPopupsTest {
  protected:
    void SetUp() override {
        // The real folder is noted first, since the temporary content folder takes its place in
        // the store further down.
        const std::filesystem::path real = AssetStore::AssetsDir() / "GameRes";
        CommonPopupsTest::SetUp();
        content.emplace();
        // The window settings and languages are copies of the real files, so the tips are compared
        // with real texts. The atlas needs no more than the four icon names used here.
        for (const char* file : {"ABConfig/General/UIConfig.json", "ABLanguage/Common/KEY/KEY.json",
                                 "ABLanguage/Common/CNS/CNS.json", "ABLanguage/Common/EN/EN.json"})
            content->Write(std::string("GameRes/") + file, ReadFile(real / file));
        content->Write("GameRes/ABAtlas/MainAtlas/MainAtlas.atlas.json",
                       R"({"names": ["lack_05", "lack_06", "lack_07", "lack_08"]})");
        RVLocalization::ManualSetLanguage(SystemLanguage::English);
        TestTemplate("UIChapter");
        m = Menu();
        panel = GameObject::Create("UIMainPanel")->AddComponent<RecordingMainPanel>();
        // The panel and the shop are made by hand, so the tests can read what the get button
        // passed to them.
        m->UIMainPanel = panel;
        shop = GameObject::Create("UIShop")->AddComponent<UIShop>();
    }
    UICommonTips* Tips() {
        // The tip must have been opened before, because at throws for a window that is not in the
        // dictionary.
        return dynamic_cast<UICommonTips*>(m->CommonWinDict.at(CommonUI::CommonTips)->uiScript.Get());
    }
    std::optional<ContentFolder> content;
    UIMgr* m = nullptr;
    RecordingMainPanel* panel = nullptr;
    UIShop* shop = nullptr;
};

TEST_F(CommonTipsTest, EachCurrencyShowsItsTextsAndIcons) {
    struct Case {
        TipsEnum kind;
        const char* content;
        const char* title;
        const char* small;
        const char* big;
        ResourceType res;
    };
    // One tip window serves both currencies. Running them in turn also shows that the second
    // replaces each text and icon of the first.
    for (const Case& c :
         {Case{TipsEnum::LackCoin, "UI_UICommonTipsText_COIN_FROM", "UI_UICommonTipsText_COIN_TITLE",
               "lack_05", "lack_07", ResourceType::Gold},
          Case{TipsEnum::LackDiamond, "UI_UICommonTipsText_DIAMOND_FROM", "UI_UICommonTipsText_DIAMOND_TITLE",
               "lack_06", "lack_08", ResourceType::Diamond}}) {
        SCOPED_TRACE(c.content);
        Helper::ShowCommonTips(c.kind, "hero");
        UICommonTips* tips = Tips();
        ASSERT_TRUE(tips);
        EXPECT_TRUE(tips->GetGameObject().ActiveSelf());
        EXPECT_EQ(tips->txtContent->GetText(), RVLocalization::GetText(c.content));
        EXPECT_EQ(tips->txtTitle->GetText(), RVLocalization::GetText(c.title));
        // Both sides of the comparison above come from the same lookup and would agree on a marked
        // text too, so the mark itself is ruled out.
        EXPECT_FALSE(tips->txtTitle->GetText().starts_with("[N]"));
        ASSERT_TRUE(tips->imgResourceSmall->GetSprite());
        EXPECT_EQ(tips->imgResourceSmall->GetSprite()->name, c.small);
        EXPECT_EQ(tips->imgResourceBig->GetSprite()->name, c.big);
        EXPECT_EQ(tips->txtGetPath->GetText(), RVLocalization::GetText("UI_UICommonTipsText_GET_PATH"));
        EXPECT_EQ(tips->txtGet->GetText(), RVLocalization::GetText("UI_CommonADButtonText_ADREADY"));
        EXPECT_EQ(tips->comeFrom, "hero");
        EXPECT_EQ(tips->resType, c.res);
        tips->OnClose();
        // Time is given for the closing to finish, so that the next case opens the tip from a
        // hidden state and an empty stack.
        StepSeconds(1);
        EXPECT_FALSE(tips->GetGameObject().ActiveSelf());
        EXPECT_TRUE(m->inUseUI.empty());
    }
    // Talent pieces keep what the tip showed last.
    Helper::ShowCommonTips(TipsEnum::LackTalentPiece, "talent");
    EXPECT_EQ(Tips()->imgResourceBig->GetSprite()->name, "lack_08");
    EXPECT_EQ(Tips()->resType, ResourceType::Diamond);
}

TEST_F(CommonTipsTest, TheGetButtonClosesEveryStackedWindowThenLeadsToTheDiamondOffers) {
    for (TipsEnum kind : {TipsEnum::LackCoin, TipsEnum::LackDiamond}) {
        // The panel is shared by both rounds, so its counter starts again for each.
        panel->clicks = 0;
        m->OpenUI(CommonUI::Chapter, true);
        Helper::ShowCommonTips(kind, kind == TipsEnum::LackCoin ? "tower" : "shopbox");
        // The chapter window and the tip on top of it; both have to go, not just the tip.
        ASSERT_EQ(m->inUseUI.size(), 2u);
        Tips()->btnGet->OnClick().Invoke();
        EXPECT_EQ(panel->clicks, 1);
        // Zero at the moment of the click: the stack was emptied first, and the diamond offers
        // were opened after that.
        EXPECT_EQ(panel->stackAtClick, 0);
        EXPECT_TRUE(m->inUseUI.empty());
        EXPECT_EQ(shop->comeFrom, kind == TipsEnum::LackCoin ? "tower" : "shopbox");
    }
}

// Without the screens' and the shop's hooks the tip still closes the stack; each missing hook is logged.
TEST_F(CommonTipsTest, WithoutTheHigherLayersHooksTheGetButtonLogsThemAndStillClosesTheStack) {
    // Cleared after the fixture is set up, so the panel and the shop exist but the button has no
    // way to reach them.
    GameHooks::ClearAll();
    m->OpenUI(CommonUI::Chapter, true);
    Helper::ShowCommonTips(TipsEnum::LackDiamond, "shopbox");
    Tips()->btnGet->OnClick().Invoke();
    EXPECT_TRUE(m->inUseUI.empty());
    EXPECT_EQ(panel->clicks, 0);
    EXPECT_EQ(shop->comeFrom, "");
    EXPECT_EQ(log.Count("GameHooks.ShowShopDiamonds: nothing is registered", LogType::Warning), 1);
    EXPECT_EQ(log.Count("GameHooks.SetShopComeFrom: nothing is registered", LogType::Warning), 1);
}

TEST_F(CommonTipsTest, TheExitButtonClosesOnlyTheTip) {
    UIBase* below = m->OpenUI(CommonUI::Chapter, true);
    Helper::ShowCommonTips(TipsEnum::LackCoin, "hero");
    // Opened this way, the tip hides the window below, and closing the tip has to show it again.
    EXPECT_FALSE(below->GetGameObject().ActiveSelf());
    Tips()->btnExit->OnClick().Invoke();
    ASSERT_EQ(m->inUseUI.size(), 1u);
    EXPECT_TRUE(below->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->clicks, 0);
}

// ---- purchase masks ----

TEST_F(CommonPopupsTest, TheMenuMaskStaysUntilPurchaseOverAndKeepsTheWindowBelowVisible) {
    TestTemplate("UIChapter");
    UIMgr* m = Menu();
    UIBase* below = m->OpenUI(CommonUI::Chapter, true);
    // false leaves the window below visible under the mask, although both are on the stack.
    UIBase* mask = m->OpenUI(CommonUI::CommonMask, false);
    ASSERT_TRUE(mask);
    mask->Init(nullptr, {});
    EXPECT_TRUE(below->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dynamic_cast<UICommonMask*>(mask)->txtMsg->GetText().empty());
    // A minute passes to show that the mask has no time limit; the message sent below is what
    // closes it.
    StepSeconds(60);
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(m->inUseUI.size(), 2u);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::PurChaseOver, {});
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf());
    ASSERT_EQ(m->inUseUI.size(), 1u);
    // The mask takes itself off the stack and leaves the window below on top.
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), below);
    // Destroyed, it no longer listens.
    Destroy(&mask->GetGameObject());
    Step(1);
    EXPECT_TRUE(QMsgDispatcher::Handlers(MsgName::PurChaseOver).empty());
}

TEST_F(CommonPopupsTest, TheBattleMaskStaysWhileThePurchaseRunsEvenPausedAndClosesFourTenthsLater) {
    TestTemplate("FUISetting");
    FUIManager* m = Battle();
    UIBase* below = FUIManager::OpenUI(CommonUI::FUISetting, true);
    // Set before the mask opens, because the mask closes soon after it finds the flag false.
    Global::inPurchase = true;
    UIBase* mask = FUIManager::OpenUI(CommonUI::FUIMaskBuy, true);
    ASSERT_TRUE(mask);
    mask->Init(nullptr, {});
    // Game time stands still from here to the end, so the delay before closing has to run on real
    // time.
    SetTimeScale(0);
    StepSeconds(30);
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(m->inUseUI.size(), 2u);
    Global::inPurchase = false;
    // 0.38 s after the purchase the mask is still up, and at 0.44 s it is gone, which brackets the
    // delay of 0.4 s.
    StepSeconds(0.38);
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    StepSeconds(0.06);
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf());
    ASSERT_EQ(m->inUseUI.size(), 1u);
    EXPECT_TRUE(below->GetGameObject().ActiveSelf());
    SetTimeScale(1);
}

}  // namespace
}  // namespace lf::test
