// The menu's own windows: the settings switches, the gold-double window's video and the rating request,
// each with what the saved profile keeps across a reload.
#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/buttons/PurchaseButtonNewBoyGift.h"
#include "monetisation/gifts/UINewBoyGiftPanel.h"
#include "screens/UIExpDouble.h"
#include "screens/UIFeelbackWindow.h"
#include "screens/UIMainSetting.h"
#include "screens/UIResources.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class MenuWindowsTest : public MenuTest {
  protected:
    template <class T>
    T* Open(CommonUI id) {
        UIBase* window = UIMgr::Instance()->OpenUI(id, true);
        if (window) window->Init(nullptr, {});
        return dynamic_cast<T*>(window);
    }
    // The saved profile read again, as the next start reads it.
    void Reload() {
        const std::string folder = Application::PersistentDataPath();
        Engine::Reset();
        Application::SetPersistentDataPath(folder);
        ASSERT_EQ(SaveData::Load(), 1);
    }
    int Calls(const std::string& method) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == method;
        return n;
    }
    // A video is ready; the next one ends after 1.5 s, watched to the end or closed early.
    void Videos(bool watched) {
        side->Respond("HasVideo", "OnHasVideoResult", "True");
        side->Send("OnHasVideoResult", "True");
        using Callbacks = std::vector<std::pair<std::string, std::string>>;
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1.5);
        Step();
    }
};

// The new-player gift's coins and diamonds fly to the main panel's counters, which then show the new
// totals; the flights outlive the window.
TEST_F(MenuWindowsTest, TheGiftsCoinsAndDiamondsReachTheCounters) {
    UIMainPanel* panel = OpenMenu();
    ASSERT_TRUE(panel && panel->uiResources);
    std::string prices;
    for (size_t i = 0; i < Global::skuArray.size(); ++i)
        prices += "$" + std::to_string(i) + ".49|";
    side->Send("OnGetInfoOK", prices + "USD");
    Step();
    UINewBoyGiftPanel* gift = Open<UINewBoyGiftPanel>(CommonUI::UINewBoyGiftPanel);
    ASSERT_TRUE(gift);
    Step(2);
    ASSERT_TRUE(gift->targetTrans[0] && gift->targetTrans[1] && gift->transSecondCanvas);
    UIResources& counters = *panel->uiResources;
    const std::string goldBefore = counters.txtGold->GetText();
    const std::string diamondsBefore = counters.txtDiamond->GetText();
    gift->btnGet->btnUnlock->OnClick().Invoke();
    side->Send("PurchaseOK", Global::skuArray[static_cast<size_t>(PurchaseToken::NewBoyGift)] + "|GPA.1");
    StepSeconds(4);
    const std::string gold = counters.txtGold->GetText();
    const std::string diamonds = counters.txtDiamond->GetText();
    EXPECT_NE(gold, goldBefore);
    EXPECT_NE(diamonds, diamondsBefore);
    counters.UpdateGold();
    counters.UpdateDiamond();
    EXPECT_EQ(counters.txtGold->GetText(), gold);
    EXPECT_EQ(counters.txtDiamond->GetText(), diamonds);
}

TEST_F(MenuWindowsTest, SettingsSwitchAndSurviveAReload) {
    ASSERT_TRUE(OpenMenu());
    auto* settings = Open<UIMainSetting>(CommonUI::Setting);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->soundStart->ActiveSelf());
    Tap(settings->btnSound.Get());
    Tap(settings->btnShake.Get());
    Tap(settings->btnMusic.Get());
    Tap(settings->btnMusic.Get());  // music off and on again
    EXPECT_FALSE(settings->soundStart->ActiveSelf());
    EXPECT_TRUE(settings->soundPause->ActiveSelf());
    Reload();
    EXPECT_FALSE(SaveData::useSound);
    EXPECT_FALSE(SaveData::useVibrate);
    EXPECT_TRUE(SaveData::useBGM);
}

// A watched video writes the buff once and starts the countdowns; a video closed early writes nothing and
// leaves the button off.
TEST_F(MenuWindowsTest, TheGoldDoubleIsWrittenOnceAfterAWatchedVideoOnly) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        ASSERT_TRUE(OpenMenu());
        Videos(watched);
        auto* window = Open<UIExpDouble>(CommonUI::ExpDouble);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->btnAD->Interactable());
        EXPECT_EQ(window->txtTime->GetText(), "00:00");
        const DateTime before = SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble);
        Tap(window->btnAD.Get());
        EXPECT_FALSE(window->btnAD->Interactable());
        StepSeconds(1.4);
        EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble), before);
        StepSeconds(0.3);
        EXPECT_FALSE(window->btnAD->Interactable());
        if (!watched) {
            EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble), before);
            EXPECT_FALSE(UIGame::IsInDoubleCoinBuff());
            continue;
        }
        const DateTime stamp = SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble);
        EXPECT_NE(stamp, before);
        EXPECT_TRUE(UIGame::IsInDoubleCoinBuff());
        StepSeconds(2);
        EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble), stamp);
        EXPECT_EQ(window->txtTime->GetText().substr(0, 3), "59:");
        EXPECT_EQ(Game()->txtDoubleCoin->GetText().substr(0, 3), "59:");
        Reload();
        EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble), stamp);
    }
}

// Accepting more than 3 stars sends the player to the store page; any accepted rating is kept for ever,
// a closed request postpones the next one (its stamp now, the progress trigger used up).
struct RatingCase {
    const char* what;
    int stars;  // 0: closed without rating
    int storeCalls;
    bool rated;
};

void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.what;
}

class RatingTest : public MenuWindowsTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, TheRatingStatesAndTheTripToTheStore) {
    const RatingCase& c = GetParam();
    ASSERT_TRUE(OpenMenu());
    side->ClearCalls();
    log.Clear();
    auto* window = Open<UIFeelbackWindow>(CommonUI::FeelbackWindow);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->btnAccept->GetGameObject().ActiveSelf());
    if (c.stars > 0) {
        Tap(window->btnStars[static_cast<size_t>(c.stars - 1)].Get());
        EXPECT_EQ(window->starSeletct, c.stars);
        EXPECT_TRUE(window->btnAccept->GetGameObject().ActiveSelf());
        Tap(window->btnAccept.Get());
    } else {
        Tap(window->btnClose.Get());
    }
    EXPECT_EQ(Calls("ToAppStore"), c.storeCalls);
    EXPECT_EQ(log.Contains("ToAppStore"), c.storeCalls > 0);
    const DateTime now = Global::DateTimeNow();
    Reload();
    EXPECT_EQ(SaveData::feelbacked, c.rated);
    EXPECT_TRUE(SaveData::feelbackStage);
    if (c.stars == 0) {
        EXPECT_LE((now - SaveData::GetSaveTime(SaveTimeEnum::FeelbackTag)).TotalSeconds(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingTest,
                         ::testing::Values(RatingCase{"four stars", 4, 1, true},
                                           RatingCase{"three stars", 3, 0, true},
                                           RatingCase{"closed", 0, 0, false}),
                         [](const ::testing::TestParamInfo<RatingCase>& info) {
                             return std::string(info.param.stars == 0 ? "Closed" : "Stars") +
                                    std::to_string(info.param.stars);
                         });

}  // namespace
}  // namespace lf::test
