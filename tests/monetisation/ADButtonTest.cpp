// The rewarded-ad buttons on the menu: a daily-count button's state at each age of its stamp, its
// countdown on real time while paused, a tap in each situation (server time unknown, no video, closed
// early, watched, the day's last), the extra-energy button's three a day, and the pre-battle prize
// button's cool-down that starts with its first prize.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UIMsgShow.h"
#include "monetisation/ads/ADButtonParts.h"
#include "monetisation/ads/ADButtonPrizeBeforeBattle.h"
#include "monetisation/ads/LeftBoxADButton.h"
#include "monetisation/ads/ShopFreeDiamondADButton.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"
#include "tests/monetisation/MenuToasts.h"

namespace lf::test {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

class ADButtonTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        SaveData::Load();
        Global::LoginTimeIsReady = true;
        // A ten-minute cool-down.
        auto tuning = std::make_shared<GlobalConfig>(*Global::GetGlobalConfig());
        tuning->ADInterval = 10;
        Global::SetGlobalConfig(tuning);
        menu = Menu();
        shop = GameObject::CreateWith<RectTransform>("Shop", &canvas->GetTransform());
        SDKInterface::Instance();
    }

    // The native side has a video ready, now and after every video.
    void VideoReady() {
        side->Respond("HasVideo", "OnHasVideoResult", "True");
        side->Send("OnHasVideoResult", "True");
        Step();
    }
    // The next videos end after 1.5 s of real time, watched to the end or closed early.
    void VideoAnswers(bool watched) {
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1.5);
    }

    ShopFreeDiamondADButton* FreeDiamond() {
        return ADButtonParts::Common<ShopFreeDiamondADButton>(shop, "btnAD", {0, 0});
    }
    void SetUpFreeDiamond(ShopFreeDiamondADButton* button) {
        button->Init(SaveTimeEnum::ADForDia, AdRelatedContent::DiamondADCount, 5, [this] { ++actions; });
    }
    // The stamp `age` before now; none leaves it unset.
    static void StampAgo(SaveTimeEnum key, std::optional<TimeSpan> age) {
        if (age) SaveData::SaveTime(key, Global::DateTimeNow() - *age);
    }

    static void Tap(Button* button) {
        PointerEventData e;
        button->OnPointerClick(e);
    }
    static bool Greyed(const Component& button) {
        const Image* image = button.GetGameObject().GetComponent<Image>();
        return image && image->Grey();
    }
    static std::string LeftText(int left) {
        return TextFormat::Format(RVLocalization::GetText("UI_CommonADButtonText_LEFTADTIME"), left);
    }

    // The analytics events of a rewarded-video button ("show" or "click") at a placement.
    int ButtonEvents(const std::string& kind, const std::string& position) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "SimpleEvent" && r.argument &&
                 r.argument->find("Kx_ad_button_" + kind) != std::string::npos &&
                 r.argument->find(position) != std::string::npos;
        return n;
    }
    int Attributions(const std::string& token) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "AdjustEvent" && r.argument == token;
        return n;
    }
    std::vector<std::string> Toasts() const { return MenuToasts(*menu); }

    ScriptedNativeSide* side = nullptr;
    UIMgr* menu = nullptr;
    GameObject* shop = nullptr;
    int actions = 0;
};

// The state a set-up lands in by the age of the stamp, against a ten-minute cool-down. A stamp ahead of
// the clock counts as just now: the cool-down is never longer than its ten minutes.
TEST_F(ADButtonTest, TheStateFollowsTheStampsAge) {
    const std::string ready = RVLocalization::GetText("UI_CommonADButtonText_ADREADY");
    const struct {
        const char* what;
        std::optional<TimeSpan> age;
        ADState state;
        std::string shown;
    } cases[] = {
        // First, while the stamp has never been written.
        {"never watched", std::nullopt, ADState::Enable, ready},
        {"just now", TimeSpan(), ADState::Prepare, "00:10:00"},
        {"9 min 30 s ago", TimeSpan::FromSeconds(570), ADState::Prepare, "00:00:30"},
        {"9 min 59 s ago", TimeSpan::FromSeconds(599), ADState::Prepare, "00:00:01"},
        {"10 min ago", TimeSpan::FromMinutes(10), ADState::Enable, ready},
        {"an hour ahead", -TimeSpan::FromHours(1), ADState::Prepare, "00:10:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StampAgo(SaveTimeEnum::ADForDia, c.age);
        ShopFreeDiamondADButton* button = FreeDiamond();
        SetUpFreeDiamond(button);
        EXPECT_EQ(button->adState, c.state);
        EXPECT_EQ(button->txtFreshTime->GetText(), c.shown);
        EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(5));
        EXPECT_EQ(button->btnAD->Interactable(), c.state == ADState::Enable);
        EXPECT_FALSE(Greyed(*button));
        button->GetGameObject().SetActive(false);
    }
}

// Watched 9 min 30 s ago: 00:00:30 at once, a second off each second of real time while the game is
// paused, and ready (reported as shown once) 30 s later.
TEST_F(ADButtonTest, TheCountdownRunsOnRealTimeAndEndsReady) {
    const std::string ready = RVLocalization::GetText("UI_CommonADButtonText_ADREADY");
    StampAgo(SaveTimeEnum::ADForDia, TimeSpan::FromSeconds(570));
    ShopFreeDiamondADButton* button = FreeDiamond();
    SetTimeScale(0);
    SetUpFreeDiamond(button);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:00:30");
    StepSeconds(0.96);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:00:30");
    StepSeconds(0.08);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:00:29");
    StepSeconds(28);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:00:01");
    EXPECT_EQ(button->adState, ADState::Prepare);
    EXPECT_FALSE(button->btnAD->Interactable());
    EXPECT_EQ(ButtonEvents("show", ShopFreeDiamondADButton::kPosition), 0);
    StepSeconds(0.9);
    EXPECT_EQ(button->adState, ADState::Prepare);
    StepSeconds(0.1);
    EXPECT_EQ(button->adState, ADState::Enable);
    EXPECT_EQ(button->txtFreshTime->GetText(), ready);
    EXPECT_TRUE(button->btnAD->Interactable());
    EXPECT_EQ(ButtonEvents("show", ShopFreeDiamondADButton::kPosition), 1);
    EXPECT_EQ(Attributions(SDKInterface::AdjustADShow().at(AdjustPoint::ShopFreeDiamond)), 1);
    StepSeconds(3);
    EXPECT_EQ(button->txtFreshTime->GetText(), ready);
    EXPECT_EQ(ButtonEvents("show", ShopFreeDiamondADButton::kPosition), 1);
}

// A tap in each situation: what is granted, counted and shown, and the state the button is left in.
TEST_F(ADButtonTest, ATapGrantsOnlyAVideoWatchedToTheEnd) {
    const int prize = Global::GetGlobalConfig()->adForDiamond;
    ASSERT_GT(prize, 0);
    const struct {
        const char* what;
        bool timeReady, videoReady, watched;
        bool played, granted;
        std::vector<std::string> toasts;
    } cases[] = {
        {"server time unknown",
         false,
         true,
         true,
         false,
         false,
         {RVLocalization::GetText("UI_HelperText_TIME_UNREADY")}},
        {"no video ready",
         true,
         false,
         true,
         false,
         false,
         {RVLocalization::GetText("UI_ConstText_NETERROR")}},
        {"closed early", true, true, false, true, false, {}},
        {"watched", true, true, true, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side->ClearCalls();
        StampAgo(SaveTimeEnum::ADForDia, TimeSpan::FromDays(1));
        SaveData::SaveADRelatedCount(AdRelatedContent::DiamondADCount, 1);
        const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        const int writes = SaveData::WriteCount();
        actions = 0;
        if (c.videoReady) {
            VideoReady();
        } else {
            side->Respond("HasVideo", "OnHasVideoResult", "False");
            side->Send("OnHasVideoResult", "False");
            Step();
        }
        VideoAnswers(c.watched);
        Global::LoginTimeIsReady = c.timeReady;
        ShopFreeDiamondADButton* button = FreeDiamond();
        SetUpFreeDiamond(button);
        ASSERT_EQ(button->adState, ADState::Enable);
        Tap(button->btnAD.Get());
        EXPECT_EQ(side->CountOf("ShowVideoAd"), c.played ? 1 : 0);
        EXPECT_EQ(ButtonEvents("click", ShopFreeDiamondADButton::kPosition), c.played ? 1 : 0);
        if (c.played) {
            EXPECT_FALSE(button->btnAD->Interactable()) << "while the video plays";
        }
        if (!c.videoReady) {
            EXPECT_EQ(side->CountOf("HasVideo"), 2) << "asked at the set-up and again";
        }
        Step();
        EXPECT_EQ(Toasts(), c.toasts);
        StepSeconds(1.6);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + (c.granted ? prize : 0));
        EXPECT_EQ(actions, c.granted ? 1 : 0);
        EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::DiamondADCount), c.granted ? 2 : 1);
        EXPECT_EQ(SaveData::WriteCount() > writes, c.granted);
        // Set up again at once: a watched video starts the cool-down, anything else leaves it ready.
        EXPECT_EQ(button->adState, c.granted ? ADState::Prepare : ADState::Enable);
        EXPECT_EQ(button->txtFreshTime->GetText(),
                  c.granted ? "00:10:00" : RVLocalization::GetText("UI_CommonADButtonText_ADREADY"));
        EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(c.granted ? 3 : 4));
        EXPECT_EQ(button->btnAD->Interactable(), !c.granted);
        button->GetGameObject().SetActive(false);
        StepSeconds(6);  // the toasts go
    }
}

// The day's last video: greyed, "no more", 0 left, and a tap plays nothing; the daily reset's 0 makes it
// ready again.
TEST_F(ADButtonTest, TheDaysLastVideoGreysTheButtonUntilTheCountIsReset) {
    SaveData::SaveADRelatedCount(AdRelatedContent::DiamondADCount, 4);
    VideoReady();
    VideoAnswers(true);
    ShopFreeDiamondADButton* button = FreeDiamond();
    SetUpFreeDiamond(button);
    EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(1));
    Tap(button->btnAD.Get());
    StepSeconds(1.6);
    EXPECT_EQ(button->adState, ADState::None);
    EXPECT_EQ(button->txtFreshTime->GetText(), RVLocalization::GetText("UI_CommonADButtonText_ADNONE"));
    EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(0));
    EXPECT_FALSE(button->btnAD->Interactable());
    EXPECT_TRUE(Greyed(*button));
    StepSeconds(11 * 60.0, 0.5);  // past the cool-down: still none
    EXPECT_EQ(button->adState, ADState::None);
    button->ShowADPointer();
    Tap(button->btnAD.Get());
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
    EXPECT_EQ(ButtonEvents("show", ShopFreeDiamondADButton::kPosition), 1) << "only when first set up";

    SaveData::SaveADRelatedCount(AdRelatedContent::DiamondADCount, 0);
    SetUpFreeDiamond(button);
    EXPECT_EQ(button->adState, ADState::Enable);
    EXPECT_FALSE(Greyed(*button));
    EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(5));
}

// A set-up that finds the day's videos used while the countdown runs ends the cool-down as none, and
// the countdown's end does not make it ready.
TEST_F(ADButtonTest, ACountdownOverTakenByTheDaysLimitStaysNone) {
    StampAgo(SaveTimeEnum::ADForDia, TimeSpan::FromSeconds(599));
    ShopFreeDiamondADButton* button = FreeDiamond();
    SetUpFreeDiamond(button);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:00:01");
    SaveData::SaveADRelatedCount(AdRelatedContent::DiamondADCount, 5);
    SetUpFreeDiamond(button);
    StepSeconds(3);
    EXPECT_EQ(button->adState, ADState::None);
    EXPECT_FALSE(button->btnAD->Interactable());
    EXPECT_EQ(button->txtFreshTime->GetText(), RVLocalization::GetText("UI_CommonADButtonText_ADNONE"));
}

// Three extra-energy videos a day. After each the button is greyed until the battle has used the energy
// (a new pre-battle window then offers it again); after the third it stays greyed in every window, and
// offers nothing, until the daily reset.
TEST_F(ADButtonTest, TheEnergyButtonGivesThreeVideosADay) {
    VideoReady();
    VideoAnswers(true);
    auto window = [this] {
        ADButtonGetEnergy* button = ADButtonParts::Energy(shop, "btnADButtonGetEnergy", {0, 0});
        Step();  // started
        button->Init([this] { ++actions; });
        return button;
    };
    auto count = [](int watched) {
        return TextFormat::Format(RVLocalization::GetText("UIPreparefightInGame_LeftTimes"), watched, 3);
    };
    for (int watched = 0; watched < 3; ++watched) {
        SCOPED_TRACE(watched);
        ADButtonGetEnergy* button = window();
        EXPECT_EQ(button->txtGetIt->GetText(), RVLocalization::GetText("UIPreparefightInGame_GetIt"));
        EXPECT_EQ(button->txtLeftCount->GetText(), count(watched));
        EXPECT_TRUE(button->btnAD->Interactable());
        EXPECT_EQ(ButtonEvents("show", ADButtonGetEnergy::kPosition), watched + 1);
        const int writes = SaveData::WriteCount();
        Tap(button->btnAD.Get());
        StepSeconds(1.6);
        EXPECT_TRUE(Global::SuperInitEnergy);
        EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::ADForEnergyBeforeBattle), watched + 1);
        EXPECT_GT(SaveData::WriteCount(), writes);
        EXPECT_EQ(actions, watched + 1);
        EXPECT_EQ(button->txtLeftCount->GetText(), count(watched + 1));
        EXPECT_FALSE(button->btnAD->Interactable());
        EXPECT_TRUE(Greyed(*button));
        // Another window before the battle: still greyed.
        ADButtonGetEnergy* again = window();
        EXPECT_FALSE(again->btnAD->Interactable());
        EXPECT_TRUE(Greyed(*again));
        EXPECT_EQ(ButtonEvents("show", ADButtonGetEnergy::kPosition), watched + 1);
        // The battle takes the energy.
        Global::SuperInitEnergy = false;
    }
    ADButtonGetEnergy* used = window();
    EXPECT_EQ(used->txtLeftCount->GetText(), count(3));
    EXPECT_FALSE(used->btnAD->Interactable());
    EXPECT_TRUE(Greyed(*used));
    EXPECT_EQ(ButtonEvents("show", ADButtonGetEnergy::kPosition), 3);
    Tap(used->btnAD.Get());
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 3);

    SaveData::SaveADRelatedCount(AdRelatedContent::ADForEnergyBeforeBattle, 0);
    ADButtonGetEnergy* reset = window();
    EXPECT_TRUE(reset->btnAD->Interactable());
    EXPECT_FALSE(Greyed(*reset));
}

// The pre-battle prize button has no cool-down until its first prize, then ten minutes.
TEST_F(ADButtonTest, ThePrizeButtonsCoolDownStartsWithItsFirstPrize) {
    VideoReady();
    VideoAnswers(true);
    SaveData::SaveTime(SaveTimeEnum::ADForMoreEnergyBeforeBattle, Global::DateTimeNow());
    auto* button = ADButtonParts::Common<ADButtonPrizeBeforeBattle>(shop, "btnPrize", {0, 0});
    auto setUp = [button] {
        button->Init(SaveTimeEnum::ADForMoreEnergyBeforeBattle, AdRelatedContent::MainADCount, 3, nullptr);
    };
    setUp();
    EXPECT_EQ(button->adState, ADState::Enable);
    Tap(button->btnAD.Get());
    StepSeconds(1.6);
    EXPECT_EQ(button->adState, ADState::Prepare);
    EXPECT_EQ(button->txtFreshTime->GetText(), "00:10:00");
    setUp();
    EXPECT_EQ(button->adWatchInterval, 10);
}

// The silver-chest video: one chest drawn for the shop, granted before its window opens with what was
// granted, WhenBoxOpen sent, the video counted and the profile written.
TEST_F(ADButtonTest, TheSilverChestVideoOpensAShopChest) {
    Random::InitState(40);
    TestTemplate("UIShopBoxShow");
    int opened = 0;
    Subscription heard = QMsgDispatcher::Subscribe(MsgName::WhenBoxOpen,
                                                   [&opened](const QMsgDispatcher::ParamList&) { ++opened; });
    VideoReady();
    VideoAnswers(true);
    const int total = Global::GetGlobalConfig()->chestADWatchCount;
    auto* button = ADButtonParts::Common<LeftBoxADButton>(shop, "btnLeftBox", {0, 0});
    button->Init(SaveTimeEnum::ADForChest, AdRelatedContent::ChestADCount, total, nullptr);
    EXPECT_EQ(ButtonEvents("show", LeftBoxADButton::kPosition), 1);
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int writes = SaveData::WriteCount();
    Tap(button->btnAD.Get());
    EXPECT_EQ(ButtonEvents("click", LeftBoxADButton::kPosition), 1);
    StepSeconds(1.6);
    ASSERT_FALSE(menu->inUseUI.empty());
    auto* chest = Rec(menu->inUseUI.back()->uiScript.Get());
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->received.size(), 3u);
    const auto& awards = std::any_cast<const std::vector<Award>&>(chest->received[0]);
    const auto& info = std::any_cast<const ChestInfo&>(chest->received[1]);
    EXPECT_EQ(std::any_cast<BoxFrom>(chest->received[2]), BoxFrom::Shop);
    EXPECT_EQ(info.chestLevel, 1);
    EXPECT_FALSE(awards.empty());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + info.goldCount);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::ChestADCount), 1);
    EXPECT_GT(SaveData::WriteCount(), writes);
    EXPECT_EQ(button->txtAdLeftTime->GetText(), LeftText(total - 1));
}

}  // namespace
}  // namespace lf::test
