#include <string>
#include <vector>

#include "battle/results/FUISetting.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/OpenType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

class SettingsWindowTest : public ResultWindowTest {
  protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        // The requests are static and would outlive a test; one left over would upset the checks
        // for speeds 0 and 1.
        TimeScaler::ClearTimeScale();
        Global::currChapter = 2;
        Global::currStage = 30;
        // The furthest stage is kept apart from the stage being played. It starts at 3, one short
        // of where the super speed row appears.
        SaveData::maxChapter = 1;
        SaveData::maxStage = 3;
        // The battle-pass purchase window, a recording stand-in under the registry's name.
        TestTemplate("FUIBuyBP");
    }

    // The flag travels as the window's single opening argument, and opening again hands over a new
    // one.
    FUISetting* OpenSetting(bool disableLeave = false) {
        return Open<FUISetting>(CommonUI::FUISetting, {disableLeave});
    }
};

TEST_F(SettingsWindowTest, TheBattleIsPausedWhileTheWindowShowsAndGoesOnWhenItCloses) {
    FUISetting* w = OpenSetting();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // The request is filed under the window's own instance ID, so that letting go of it cannot end
    // somebody else's pause.
    EXPECT_TRUE(TimeScaler::Contains(w->GetInstanceID()));
    // Game time stands still while it is open; real time runs on.
    const double game = Time::TimeAsDouble();
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(Time::TimeAsDouble(), game);

    Tap(w->btnExit);
    EXPECT_TRUE(w->GetGameObject().ActiveSelf()) << "hidden when its closing animation ends";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // The closing animation has to run on real time: the pause holds until it ends, so on game
    // time it would never finish.
    StepSeconds(0.3);
    EXPECT_FALSE(w->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(TimeScaler::Contains(w->GetInstanceID()));
    EXPECT_TRUE(manager->inUseUI.empty());

    // Opened again: paused again. Destroyed with the scene: the request goes with it.
    w = OpenSetting();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // Destroying the object skips the close button and its animation, so the pause has to be
    // released on this path too.
    DestroyImmediate(&w->GetGameObject());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(SettingsWindowTest, SuperSpeedWithoutThePassOpensThePassWindowAndThePauseHoldsAfterIt) {
    // Stage 4 brings the row into view, but without the pass a tap on it must not turn the setting
    // on.
    SaveData::maxStage = 4;
    FUISetting* w = OpenSetting();
    EXPECT_TRUE(w->objSpeedPin->ActiveSelf());
    Tap(w->btnSpeed);
    EXPECT_FALSE(SaveData::superSpeed);
    // The settings window is hidden but still in the list, below the pass window; that is how it
    // can come back afterwards.
    ASSERT_EQ(manager->inUseUI.size(), 2u);
    RecordingWindow* pass = Rec(manager->inUseUI.back()->uiScript.Get());
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->received.size(), 1u);
    // The pass window is told which feature sent the player there. The cast throws if the argument
    // has another type.
    EXPECT_EQ(std::any_cast<OpenType>(pass->received[0]), OpenType::Speed);
    // The pass window hid the settings window (which lets go of its pause); closing it shows the settings
    // window again, and the battle is paused again.
    EXPECT_FALSE(w->GetGameObject().ActiveSelf());
    pass->OnClose();
    EXPECT_TRUE(w->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);

    // With the chapter's pass the switch turns and is saved.
    SaveData::SaveHappyPass(BattlePassType::bp02, true);
    w = OpenSetting();
    // Counted after the pass was saved, so the one extra write belongs to the switch alone.
    const int writes = SaveData::WriteCount();
    Tap(w->btnSpeed);
    EXPECT_TRUE(SaveData::superSpeed);
    EXPECT_TRUE(w->objSpeedOn->ActiveSelf());
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

TEST_F(SettingsWindowTest, TheSuperSpeedRowShowsFromStageFour) {
    EXPECT_FALSE(OpenSetting()->objSpeedPin->ActiveSelf());
    SaveData::maxStage = 4;
    EXPECT_TRUE(OpenSetting()->objSpeedPin->ActiveSelf());
}

TEST_F(SettingsWindowTest, EachSwitchFlipsAndIsSavedAtOnce) {
    FUISetting* w = OpenSetting();
    // Member pointers for the button and its "on" picture, and a plain pointer for the static
    // setting, let one loop cover all three switches.
    struct Case {
        const char* what;
        Ref<Button> FUISetting::*button;
        bool* setting;
        Ref<GameObject> FUISetting::*on;
    } cases[] = {
        {"sound", &FUISetting::btnSound, &SaveData::useSound, &FUISetting::soundStart},
        {"music", &FUISetting::btnMusic, &SaveData::useBGM, &FUISetting::musicStart},
        {"vibration", &FUISetting::btnShake, &SaveData::useVibrate, &FUISetting::shakeStart},
    };
    for (const Case& c : cases) {
        // The starting value is read rather than assumed, and the second tap puts it back, so no
        // switch is left changed.
        const bool before = *c.setting;
        const int writes = SaveData::WriteCount();
        Tap(w->*c.button);
        EXPECT_EQ(*c.setting, !before) << c.what;
        EXPECT_EQ((w->*c.on)->ActiveSelf(), !before) << c.what;
        EXPECT_EQ(SaveData::WriteCount(), writes + 1) << c.what;
        Tap(w->*c.button);
        EXPECT_EQ(*c.setting, before) << c.what;
    }
}

TEST_F(SettingsWindowTest, RestartAndLeaveGoToTheBattle) {
    FUISetting* w = OpenSetting();
    EXPECT_NE(w->mTxtTitle->GetText().find("30"), std::string::npos) << w->mTxtTitle->GetText();
    Tap(w->btnRestart);
    Tap(w->btnExitGame);
    // The window decides nothing about the battle itself; it hands each tap on, in order.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"Restart", "ExitWhenPause"}));
    EXPECT_EQ(EventsWith("Kx_replay_less_1"), 1);
    EXPECT_EQ(EventsWith("Kx_leave_less_1"), 1);
}

TEST_F(SettingsWindowTest, ADisabledLeaveIsGreyAndRefusedWhileCloseAndRestartWork) {
    FUISetting* w = OpenSetting(true);
    EXPECT_FALSE(w->btnExitGame->Interactable());
    EXPECT_TRUE(w->btnExitGame->GetGameObject().GetComponent<Image>()->Grey());
    // Only the red channel of the label's colour is compared.
    EXPECT_FLOAT_EQ(w->txtExit->GetColor().r, FUISetting::kDisabledLabel.r);
    Tap(w->btnExitGame);
    Tap(w->btnRestart);
    // The tap on the disabled button leaves no trace, so the restart is the only call.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"Restart"}));
    // Opened again without the guide's flag, leaving works again.
    w = OpenSetting(false);
    // The grey state must not stick to the window from its earlier opening.
    EXPECT_TRUE(w->btnExitGame->Interactable());
    Tap(w->btnExitGame);
    EXPECT_EQ(battle->calls.back(), "ExitWhenPause");
}

// A started climb (or daily) battle asks before leaving; before its first round it does not.
TEST_F(SettingsWindowTest, LeavingAStartedClimbAsksFirst) {
    Global::isClimbTower = true;
    SaveData::SaveClimbStage(9);
    FUISetting* w = OpenSetting();
    // A climb offers no restart, and the title carries the floor instead of the stage number.
    EXPECT_FALSE(w->btnRestart->GetGameObject().ActiveSelf());
    EXPECT_NE(w->mTxtTitle->GetText().find('9'), std::string::npos) << w->mTxtTitle->GetText();

    // Still in its first round, the battle is left at once, without the question.
    battle->inFirst = true;
    Tap(w->btnExitGame);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"ExitWhenPause"}));

    battle->calls.clear();
    battle->inFirst = false;
    Tap(w->btnExitGame);
    EXPECT_TRUE(w->objSecondConfirm->ActiveSelf());
    EXPECT_TRUE(battle->calls.empty());
    // Returning closes only the question, after a short animation, and leaves the battle alone.
    Tap(w->btnReturn);
    StepSeconds(0.3);
    EXPECT_FALSE(w->objSecondConfirm->ActiveSelf());
    EXPECT_TRUE(battle->calls.empty());
    Tap(w->btnExitGame);
    // Only the second button, inside the question, reaches the battle.
    Tap(w->btnLeave);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"ExitWhenPause"}));
}

}  // namespace
}  // namespace lf::test
