// The menu's own windows: the settings switches, the gold-double window's video and the rating request,
// each with what the saved profile keeps across a reload.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "foundation/windows/CommonUI.h"
#include "screens/UIExpDouble.h"
#include "screens/UIFeelbackWindow.h"
#include "screens/UIMainSetting.h"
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
// a closed request postpones the next one.
TEST_F(MenuWindowsTest, TheRatingStatesAndTheTripToTheStore) {
    struct Case {
        const char* what;
        int stars;  // 0: closed without rating
        int storeCalls;
        bool rated;
    } cases[] = {{"four stars", 4, 1, true}, {"three stars", 3, 0, true}, {"closed", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(SaveData::Load(), SaveData::Load());
        SaveData::feelbacked = false;
        SaveData::feelbackStage = false;
        ASSERT_TRUE(OpenMenu());
        side->ClearCalls();
        log.Clear();
        auto* window = Open<UIFeelbackWindow>(CommonUI::FeelbackWindow);
        ASSERT_TRUE(window);
        if (c.stars > 0) {
            Tap(window->btnStars[static_cast<size_t>(c.stars - 1)].Get());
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
        // The next case starts from this profile.
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        lanternfield::RegisterMenuScene();
        UITemplates::RegisterAll();
        Global::LoginTime = DateTime(kLogin);
        Global::LoginTimeIsReady = true;
        Screen::SetSize(1080, 1920);
    }
}

}  // namespace
}  // namespace lf::test
