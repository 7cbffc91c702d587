/*
 * Opens the normal and climb result windows with hand-built battle results, taps their buttons,
 * and checks what they show and which number they answer. Each result carries a callback from one
 * shared ResultChoice, so a tap, a close or a destruction can be read back through choice.Value().
 * That value stays until the next answer or a Reset, so a test expecting the same number twice has
 * to reset in between. The climb windows also run a bar on a clock, so those tests step time
 * before reading it, and the video tests script the native side's reply before asking for it.
 */
#include <string>
#include <vector>

#include "battle/results/ClimbBattleResult.h"
#include "battle/results/NormalBattleResult.h"
#include "battle/results/ResultChoice.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UIBattleDefeat.h"
#include "battle/results/UIClimbDefeat.h"
#include "battle/results/UIClimbVictory.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

class DefeatWindowsTest : public ResultWindowTest {
  protected:
    // The flags switch things off, so three times false gives the window with everything on. The
    // gold is fixed at 37 so that its text can be compared in each case whatever the flags are.
    NormalBattleResult Normal(bool noReturn, bool noContinue, bool noTalent) {
        NormalBattleResult r;
        r.DisableReturnBtn = noReturn;
        r.DisableContinueBtn = noContinue;
        r.DisableTalentBtn = noTalent;
        r.GoldMsg.GoldBase = 37;
        r.ChooseAction = choice.Callback();
        return r;
    }
    // The floor is the one reached after the battle, and the windows derive the other number from
    // it: a victory with 12 shows 11 rising to 12, while a defeat that lowers the floor to 7 shows
    // 8 as the next one.
    ClimbBattleResult Climb(bool adProtect, bool reduce, int floor) {
        ClimbBattleResult r;
        r.ADProtect = adProtect;
        r.ReduceLevel = reduce;
        r.StageAfterChange = floor;
        r.ChooseAction = choice.Callback();
        return r;
    }
    static bool Active(const Ref<Button>& button) { return button->GetGameObject().ActiveSelf(); }
    // The position is relative to the parent, so 0 means the parent's own origin wherever the
    // window stands.
    static float X(const Ref<Button>& button) { return button->GetTransform().LocalPosition().x; }

    ResultChoice choice;
};

// What the guide's three flags leave of the defeat window.
TEST_F(DefeatWindowsTest, TheDefeatWindowsButtonsByTheGuidesFlags) {
    // The first three flags are the input and the last four the expected window. With both return
    // and continue disabled the row equals that of return alone: exit is hidden and restart stays,
    // so the player is never left without a button.
    struct Case {
        const char* what;
        bool noReturn, noContinue, noTalent;
        bool exit, restart, shortcuts, talentUsable;
    } cases[] = {
        {"no flag", false, false, false, true, true, true, true},
        {"return disabled", true, false, false, false, true, false, true},
        {"continue disabled", false, true, false, true, false, false, true},
        {"both disabled: return wins", true, true, false, false, true, false, true},
        {"talent disabled", false, false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        UIBattleDefeat* w =
            Open<UIBattleDefeat>(CommonUI::FUIDefeat_Normal, {Normal(c.noReturn, c.noContinue, c.noTalent)});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Active(w->mBtnExit), c.exit) << c.what;
        EXPECT_EQ(Active(w->mBtnRestart), c.restart) << c.what;
        EXPECT_EQ(w->mTransNeedStrong->GetGameObject().ActiveSelf(), c.shortcuts) << c.what;
        // A button left alone moves to the middle. When both are shown their places are not
        // compared.
        if (c.exit && !c.restart) {
            EXPECT_FLOAT_EQ(X(w->mBtnExit), 0) << c.what;
        }
        if (c.restart && !c.exit) {
            EXPECT_FLOAT_EQ(X(w->mBtnRestart), 0) << c.what;
        }
        // The talent button sits among the shortcuts, so its state is compared only while they are
        // shown. The talentUsable value of the rows that hide them is therefore never read.
        if (c.shortcuts) {
            EXPECT_EQ(w->mBtnTalent->Interactable(), c.talentUsable) << c.what;
            // Grey is the reverse of usable: a button that cannot be tapped must also look so.
            EXPECT_EQ(w->mBtnTalent->GetGameObject().GetComponent<Image>()->Grey(), !c.talentUsable)
                << c.what;
            if (!c.talentUsable) {
                EXPECT_FALSE(w->mObjTalentRed->ActiveSelf()) << c.what;
            }
        }
        EXPECT_EQ(w->mTxtGold->GetText(), "37") << c.what;
        w->OnClose();
    }
}

// Both shortcuts answer 0, so what tells them apart is Global::UIInitScene: -1 after the hero
// button and 1 after the talent button.
TEST_F(DefeatWindowsTest, TheDefeatWindowAnswersAndItsShortcutsChooseTheMenusPage) {
    UIBattleDefeat* w = Open<UIBattleDefeat>(CommonUI::FUIDefeat_Normal, {Normal(false, false, false)});
    Tap(w->mBtnRestart);
    EXPECT_EQ(choice.Value(), 1);
    Tap(w->mBtnHero);
    EXPECT_EQ(choice.Value(), 0);
    EXPECT_EQ(Global::UIInitScene, -1);
    // The hero button has already left a 0 here. Without the reset the next check would pass even
    // if the talent button answered nothing.
    choice.Reset();
    Tap(w->mBtnTalent);
    EXPECT_EQ(choice.Value(), 0);
    EXPECT_EQ(Global::UIInitScene, 1);
    EXPECT_TRUE(w->GetGameObject().ActiveSelf()) << "a result window never closes itself";
}

// The mend: every result window that goes (closed or destroyed) without its final answer answers 0.
TEST_F(DefeatWindowsTest, AResultWindowGoneWithoutAnAnswerAnswersZero) {
    // The climb flag picks the kind of result put into the arguments and has to agree with the
    // window's id.
    struct Case {
        CommonUI id;
        bool climb;
    } cases[] = {{CommonUI::FUIVictory_Normal, false},
                 {CommonUI::FUIDefeat_Normal, false},
                 {CommonUI::FUIVictory_Climb, true},
                 {CommonUI::FUIDefeat_Climb, true}};
    for (const Case& c : cases) {
        // Each of the four windows goes both ways, which makes eight rounds, each starting from a
        // reset choice.
        for (bool destroy : {false, true}) {
            choice.Reset();
            std::vector<std::any> args;
            if (c.climb)
                args = {Climb(false, true, 4)};
            else
                args = {Normal(false, false, false)};
            UIBase* w = Open<UIBase>(c.id, args);
            ASSERT_NE(w, nullptr);
            // Cleared after the opening, so the count of 1 below covers just the window's going.
            log.Clear();
            // DestroyImmediate acts within the call, so the answer can be read on the next line
            // without stepping a frame. OnClose is not called by the test on this branch, so the
            // destruction itself has to lead to the 0.
            if (destroy)
                DestroyImmediate(&w->GetGameObject());
            else
                w->OnClose();
            EXPECT_EQ(choice.Value(), 0) << static_cast<int>(c.id) << (destroy ? " destroyed" : " closed");
            EXPECT_EQ(log.Count("without an answer; answers 0"), 1) << static_cast<int>(c.id);
        }
    }
    // An answer given stays: closing or destroying the window afterwards adds none.
    choice.Reset();
    // The choice keeps the latest value but not how many came, so a wrapper counts the calls and
    // passes each one on. It holds this local by reference, which is why the window is destroyed
    // before the test ends.
    int answers = 0;
    NormalBattleResult r = Normal(false, false, false);
    r.ChooseAction = [&answers, inner = choice.Callback()](int v) {
        ++answers;
        inner(v);
    };
    auto* w = Open<UIBattleDefeat>(CommonUI::FUIDefeat_Normal, {r});
    Tap(w->mBtnRestart);
    // Closing and destroying both follow the answer 1. A second answer from either would raise the
    // count to 2 and turn the value into 0.
    w->OnClose();
    DestroyImmediate(&w->GetGameObject());
    EXPECT_EQ(choice.Value(), 1);
    EXPECT_EQ(answers, 1);
}

TEST_F(DefeatWindowsTest, TheClimbDefeatsVideoAnswerLeavesAnAnswerOwed) {
    // The reply is scripted first, then asked for, then a frame is stepped, all before the window
    // opens.
    side->Respond("HasVideo", "OnHasVideoResult", "True");
    SDKInterface::Instance()->CheckSDKIsHasAD();
    Step();
    auto* w = Open<UIClimbDefeat>(CommonUI::FUIDefeat_Climb, {Climb(true, true, 6)});
    ASSERT_TRUE(w->mBtnAD->GetGameObject().ActiveSelf());
    Tap(w->mBtnAD);
    EXPECT_EQ(choice.Value(), 2);
    // The button goes dead after one tap, so one defeat cannot ask for a second video.
    EXPECT_FALSE(w->mBtnAD->Interactable());
    // Answer 2 is not final: the window still owes one until restart answers 1 below.
    EXPECT_TRUE(w->AwaitsAnswer());
    // Stands in for the handler of answer 2. The floor is kept at 6, so the bar fills within 1.1 s
    // and the next floor reads 6.
    w->SaveFloor(6);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(w->imgSliFg->FillAmount(), 1);
    EXPECT_EQ(w->mTxtNextStage->GetText(), "6");
    Tap(w->mBtnRestart);
    EXPECT_EQ(choice.Value(), 1);
    EXPECT_FALSE(w->AwaitsAnswer());
}

TEST_F(DefeatWindowsTest, AProtectedClimbFloorShowsNoVideoButStillReportsTheOffer) {
    auto* w = Open<UIClimbDefeat>(CommonUI::FUIDefeat_Climb, {Climb(true, false, 7)});
    EXPECT_FALSE(w->mBtnAD->GetGameObject().ActiveSelf());
    EXPECT_EQ(w->mTxtCurrStage->GetText(), "7");
    EXPECT_EQ(w->mTxtNextStage->GetText(), "7");
    // Longer than the bar's 2 s, so it is read at rest.
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(w->imgSliFg->FillAmount(), 1);
    // The event is sent at each opening, with or without the button: one here, and three after the
    // two further windows below.
    EXPECT_EQ(EventsWith("保存爬塔进度"), 1);

    // Lowered with no video ready when the result was made: no button either; lowered and ready: shown.
    w = Open<UIClimbDefeat>(CommonUI::FUIDefeat_Climb, {Climb(false, true, 7)});
    EXPECT_FALSE(w->mBtnAD->GetGameObject().ActiveSelf());
    EXPECT_EQ(w->mTxtNextStage->GetText(), "8");
    w = Open<UIClimbDefeat>(CommonUI::FUIDefeat_Climb, {Climb(true, true, 7)});
    EXPECT_TRUE(w->mBtnAD->GetGameObject().ActiveSelf());
    EXPECT_EQ(EventsWith("保存爬塔进度"), 3);
    // The bar drops to a half over 2 s of real time, paused or not.
    SetTimeScale(0);
    // Half of the 2 s takes the bar from 1 halfway to 0.5, which is 0.75. The tolerance allows for
    // the length of a frame.
    StepSeconds(1);
    EXPECT_NEAR(w->imgSliFg->FillAmount(), 0.75f, 0.02f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(w->imgSliFg->FillAmount(), 0.5f);
}

TEST_F(DefeatWindowsTest, WithoutAVideoTheClimbDefeatToastsAndAsksForOne) {
    side->Respond("HasVideo", "OnHasVideoResult", "False");
    // The button is shown because the result says a video was ready when it was made, yet the
    // native side now replies that there is none. The tap has to cope with that.
    auto* w = Open<UIClimbDefeat>(CommonUI::FUIDefeat_Climb, {Climb(true, true, 3)});
    // Cleared after the opening, so the HasVideo count below covers the tap alone.
    side->ClearCalls();
    Tap(w->mBtnAD);
    // No answer at all was given, so the player can still choose another button.
    EXPECT_EQ(choice.Value(), ResultChoice::kWaiting);
    ASSERT_EQ(battle->calls.size(), 1u);
    // A result of 0 from rfind with start 0 means the text begins with "Msg:". The wording after
    // it is left free.
    EXPECT_EQ(battle->calls[0].rfind("Msg:", 0), 0u);
    EXPECT_EQ(side->CountOf("HasVideo"), 1);
}

TEST_F(DefeatWindowsTest, TheClimbVictoryShowsTheFloorRisingAndAnswers) {
    auto* w = Open<UIClimbVictory>(CommonUI::FUIVictory_Climb, {Climb(false, false, 12)});
    EXPECT_EQ(w->txtCurrStage->GetText(), "11");
    EXPECT_EQ(w->txtNextStage->GetText(), "12");
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(w->imgSliFg->FillAmount(), 1);
    Tap(w->btnNextStage);
    EXPECT_EQ(choice.Value(), 1);
    // The window is still open after its first answer, so a second button can be tapped and its 0
    // replaces the 1.
    Tap(w->btnReturnMenu);
    EXPECT_EQ(choice.Value(), 0);
}

}  // namespace
}  // namespace lf::test
