// The main panel: the start-up pop-ups in their order of priority, the tabs and the strip's bounds before
// the pages are loaded and by the guides, and the start page a defeat window asks for, honoured once.
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Dir.h"
#include "foundation/widgets/InputUIScene.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/UIShop.h"
#include "monetisation/chests/ChestTemplates.h"
#include "profile/DailyTaskState.h"
#include "profile/SaveData.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class MainPanelTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The new-player gift is another screen; a stand-in records its openings here. The sign-in is the
        // calendar itself.
        TestTemplate("UINewBoyGiftPanel");
    }
};

// What CheckOperation opens (a window id, or -1) for each state of the profile and the run, on one menu.
TEST_F(MainPanelTest, TheStartUpPopUpsComeOneAtATimeInTheirOrder) {
    const DateTime now = Global::DateTimeNow();
    // Everything that could be due: the sign-in on a new day, the gift unlocked and never stamped, a
    // battle played, the progress trigger unused, the rating postponed 4 days ago.
    auto allDue = [this, now] {
        UIMgr::Instance()->haveGuide = false;
        SaveData::SaveHeroShow(-1);
        SaveData::SaveTime(SaveTimeEnum::SignIn, now - TimeSpan::FromHours(24));
        SaveData::signInIndex = 2;
        SaveData::maxChapter = 1;
        SaveData::maxStage = 35;
        Unstamp("NewBoyGift");
        Global::currChapter = 1;
        Global::currStage = 35;
        SaveData::feelbacked = false;
        SaveData::feelbackStage = false;
        SaveData::SaveTime(SaveTimeEnum::FeelbackTag, DateTime::Now() - TimeSpan::FromHours(96));
        Global::testMode = false;
        Global::feelbackTest = false;
    };
    auto signedIn = [now] { SaveData::SaveTime(SaveTimeEnum::SignIn, now); };
    auto giftStamped = [now] { SaveData::SaveTime(SaveTimeEnum::NewBoyGift, now); };
    auto noRatingTrigger = [] {
        SaveData::feelbackStage = true;
        SaveData::SaveTime(SaveTimeEnum::FeelbackTag, DateTime::Now() - TimeSpan::FromHours(71));
    };
    struct Case {
        const char* what;
        std::function<void()> state;
        int opens;
    } cases[] = {
        {"a running guide holds everything back", [] { UIMgr::Instance()->haveGuide = true; }, -1},
        {"a pending hero show opens the unlock window", [] { SaveData::SaveHeroShow(2); },
         static_cast<int>(CommonUI::UIHeroUnlock)},
        {"the sign-in comes first", [] {}, static_cast<int>(CommonUI::SignIn)},
        {"five sign-ins: the gift", [] { SaveData::signInIndex = 5; },
         static_cast<int>(CommonUI::UINewBoyGiftPanel)},
        {"signed in today: the gift", [&] { signedIn(); }, static_cast<int>(CommonUI::UINewBoyGiftPanel)},
        {"the gift before stage 7 stays locked",
         [&] {
             signedIn();
             SaveData::maxStage = 6;
             noRatingTrigger();
             SaveData::feelbackStage = false;
         },
         -1},
        {"the progress trigger at 30 stages",
         [&] {
             signedIn();
             giftStamped();
             noRatingTrigger();
             SaveData::feelbackStage = false;
             SaveData::maxStage = 30;
         },
         static_cast<int>(CommonUI::FeelbackWindow)},
        {"29 stages do not trigger",
         [&] {
             signedIn();
             giftStamped();
             noRatingTrigger();
             SaveData::feelbackStage = false;
             SaveData::maxStage = 29;
         },
         -1},
        {"3 days after the postponement",
         [&] {
             signedIn();
             giftStamped();
             SaveData::feelbackStage = true;
             SaveData::SaveTime(SaveTimeEnum::FeelbackTag, DateTime::Now() - TimeSpan::FromHours(72.01));
         },
         static_cast<int>(CommonUI::FeelbackWindow)},
        {"neither trigger",
         [&] {
             signedIn();
             giftStamped();
             noRatingTrigger();
         },
         -1},
        {"no battle yet in this run",
         [&] {
             signedIn();
             giftStamped();
             Global::currStage = -1;
         },
         -1},
        {"rated for ever",
         [&] {
             signedIn();
             giftStamped();
             SaveData::feelbacked = true;
             Global::testMode = true;
         },
         -1},
        {"test mode asks once a run",
         [&] {
             signedIn();
             giftStamped();
             noRatingTrigger();
             Global::testMode = true;
         },
         static_cast<int>(CommonUI::FeelbackWindow)},
        {"test mode, asked already this run",
         [&] {
             signedIn();
             giftStamped();
             noRatingTrigger();
             Global::testMode = true;
             Global::feelbackTest = true;
         },
         -1},
    };
    Global::currChapter = -1;  // nothing due while the menu opens
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIMgr::Instance()->CloseAllUI();
        allDue();
        c.state();
        log.Clear();
        panel->CheckOperation();
        EXPECT_EQ(TopWindow(), c.opens);
        EXPECT_EQ(UIMgr::Instance()->inUseUI.size(), c.opens == -1 ? 0u : 1u);
        if (std::string(c.what) == "a pending hero show opens the unlock window") {
            EXPECT_TRUE(log.Contains("检查是否有英雄解锁"));
            EXPECT_EQ(SaveData::GetHeroShow(), -1);
        }
    }
}

// The gift opens once a profile: its stamp is written and the game page's button starts its countdown.
TEST_F(MainPanelTest, TheNewPlayerGiftOpensOnceAndStartsItsCountdown) {
    Tune([](GlobalConfig& g) { g.newBoyGiftTimeLimit = 24; });
    SaveData::maxStage = 7;
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel && Game());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UINewBoyGiftPanel));
    EXPECT_FALSE(SaveData::GetSaveTime(SaveTimeEnum::NewBoyGift).IsNever());
    EXPECT_TRUE(Game()->btnNewBoyGift->GetGameObject().ActiveSelf());
    EXPECT_EQ(Game()->txtNewBoyGift->GetText(), "24:00:00");
    UIMgr::Instance()->CloseAllUI();
    panel->CheckOperation();
    EXPECT_EQ(TopWindow(), -1);
    // And the saved stamp outlives a reload.
    const std::string folder = Application::PersistentDataPath();
    Engine::Reset();
    Application::SetPersistentDataPath(folder);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_FALSE(SaveData::GetSaveTime(SaveTimeEnum::NewBoyGift).IsNever());
}

// Tabs and bounds: before the pages are loaded only the strip's loading limits hold (the shop refused);
// after loading, without the guides GG10 or GG11 the talent and daily tabs are refused with their
// messages and greyed and a swipe stops at the game page; with one of them every tab moves.
TEST_F(MainPanelTest, TabsFollowTheLoadingAndTheGuides) {
    for (bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "a guide done" : "no guide done");
        if (guided) SaveData::SaveGuideInfo("GG11");
        SceneManager::LoadSceneImmediate("UIScene");
        while (!UIMgr::Instance())
            Step();
        Step();  // the panel's start: its tabs listen, its pages start loading
        UIMainPanel* panel = Panel();
        ASSERT_TRUE(panel && !panel->initialStart);
        panel->ClickBtnOne();
        EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UI_UIMainPanelText_EXPLORE_LIMIT"));
        for (int i = 0; i < 20 && !panel->initialStart; ++i)
            Step();
        ASSERT_TRUE(panel->initialStart);
        EXPECT_EQ(panel->TargetIndex, 0);
        const size_t toastsBefore = Toasts().size();
        panel->ClickBtnFour();
        panel->ClickBtnFive();
        if (!guided) {
            EXPECT_EQ(Toasts().size(), toastsBefore + 2);
            EXPECT_EQ(Toasts()[toastsBefore], RVLocalization::GetText("UI_UIMainPanelText_TALENT_LIMIT"));
            EXPECT_EQ(Toasts()[toastsBefore + 1],
                      RVLocalization::GetText("UI_UIMainPanelText_EXPLORE_LIMIT"));
            EXPECT_TRUE(panel->btnFour->GetGameObject().GetComponent<Image>()->Grey());
            EXPECT_TRUE(panel->btnFive->GetGameObject().GetComponent<Image>()->Grey());
            EXPECT_EQ(panel->TargetIndex, 0);
            EXPECT_FALSE(panel->pageControl->Move(Dir::Left));
        } else {
            EXPECT_EQ(Toasts().size(), toastsBefore);
            EXPECT_EQ(panel->TargetIndex, 2);
            EXPECT_FALSE(panel->btnFive->GetGameObject().GetComponent<Image>()->Grey());
        }
        panel->ClickBtnOne();
        EXPECT_EQ(panel->TargetIndex, -2);
    }
}

// The guides find the menu's canvases and the panel's swiper by these names; the swiper moves the panel's
// strip.
TEST_F(MainPanelTest, TheGuidesFindTheCanvasesAndTheSwiper) {
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(GameObject::Find("UIRoot(Clone)/Canvas"));
    EXPECT_TRUE(GameObject::Find("UIRoot(Clone)/CanvasAbove"));
    GameObject* swiper = GameObject::Find("UIRoot(Clone)/Canvas/InputUIControl");
    ASSERT_TRUE(swiper && swiper->GetComponent<InputUIScene>());
    EXPECT_EQ(swiper->GetComponent<InputUIScene>()->page.Get(), panel->pageControl.Get());
}

// The counters, the tip and the skin window send the player to the shop page, which then scrolls: to
// the currency offers further down, or back to the top for the skin pack.
TEST_F(MainPanelTest, TheShopJumpsMoveToTheShopPageAndScrollItToTheOffer) {
    ChestTemplates::RegisterAll();
    SaveData::SaveGuideInfo("GG11");
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel);
    UIShop* shop = UIShop::Instance();
    ASSERT_TRUE(shop && shop->contentRect);
    const float offers = shop->GetDiamondEndPos();
    ASSERT_NE(offers, 0.f);

    GameHooks::Get().ShowShopDiamonds(*UIMgr::Instance());
    EXPECT_EQ(panel->TargetIndex, -2);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(shop->contentRect->AnchoredPosition().y, offers);

    GameHooks::Get().ShowShopSkinPack(*UIMgr::Instance());
    StepSeconds(0.5);
    EXPECT_EQ(panel->TargetIndex, -2);
    EXPECT_FLOAT_EQ(shop->contentRect->AnchoredPosition().y, 0.f);
}

// A defeat window's hero button asks the next menu start for the hero page; the start after that opens
// on the game page again.
TEST_F(MainPanelTest, TheStartPageIsHonouredOnce) {
    Global::UIInitScene = -1;
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->TargetIndex, -1);
    EXPECT_EQ(Global::UIInitScene, UIMainPanel::kNoPage);
    StepSeconds(1);
    EXPECT_EQ(panel->pageControl->currIndex, -1);
    panel = OpenMenu();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->TargetIndex, 0);
    StepSeconds(1);
    EXPECT_EQ(panel->pageControl->currIndex, 0);
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The daily tab's dot: a task done and not yet claimed shows it, once the guides have opened the page.
TEST_F(MainPanelTest, TheDailyDotShowsATaskToClaimOnceTheGuidesOpenedThePage) {
    struct Case {
        const char* what;
        bool guided;
        int done;  // the first task's count; its goal is 2000
        DailyTaskState state;
        bool shown;
    };
    // The guide, once saved, stays: the unguided case comes first.
    const Case cases[] = {
        {"a task reached, no guide", false, 2000, DailyTaskState::Doing, false},
        {"a task reached, guided", true, 2000, DailyTaskState::Doing, true},
        {"a task short of its goal", true, 1999, DailyTaskState::Doing, false},
        {"a task claimed", true, 2000, DailyTaskState::Done, false},
    };
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel && !panel->objUI5Red.empty() && panel->objUI5Red[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.guided) SaveData::SaveGuideInfo("GG11");
        SaveData::ClearDailyTasks();
        SaveData::SaveSingleDailyTask("D101", c.done);
        SaveData::SaveSingelDailyTaskStatus("D101", c.state);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::DaiyTaskRefresh, {});
        EXPECT_EQ(panel->objUI5Red[0]->ActiveSelf(), c.shown);
    }
}

}  // namespace
}  // namespace lf::test
