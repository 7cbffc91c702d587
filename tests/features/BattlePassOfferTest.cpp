// The battle's pass offer 5006 and its preview 5010: the pause held until the close animation ends, the
// texts by what opened it, the chapter of the battle, and the granted purchase.
#include <string>
#include <vector>

#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "features/battlepass/UIBattleBuyPass.h"
#include "features/battlepass/UIBattlePassForsee.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/buttons/PurchaseButtonBattlePass.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/SaveData.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

// Opens the battle's pass offer in a running battle scene and watches it through the time scale,
// the open-window list and a count of pass messages. SetUp clears the time scale and picks chapter
// 3 before a test opens anything, so a scale of 0 can only come from the offer. The tests then
// leave the window by its exit button or by a purchase, and step the clock through the close
// animation to see when the battle runs again.
class BattlePassOfferTest : public ResultWindowTest {
  protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        PrizeTemplates::RegisterAll();  // the award icons, as the program registers them
        TimeScaler::ClearTimeScale();
        // The title ending in "3", the token ChapterBP_3, the pass bp03 and the preview's chapter
        // below all follow from this value.
        Global::currChapter = 3;
        SaveData::Load();
        sub = QMsgDispatcher::Subscribe(MsgName::GetBattlePass,
                                        [this](const QMsgDispatcher::ParamList&) { ++passMessages; });
    }
    Subscription sub;
    int passMessages = 0;
};

TEST_F(BattlePassOfferTest, TheBattleStaysPausedUntilTheCloseAnimationEnds) {
    // The order matters: the purchase round saves the pass as owned and sends the one message, so
    // the round without a purchase has to come first.
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "after a purchase" : "closed without one");
        UIBattleBuyPass* w = Open<UIBattleBuyPass>(CommonUI::FUIBuyBP, {OpenType::AutoCruit});
        ASSERT_TRUE(w);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
        if (bought) {
            // Ownership is saved before the click is reported, because OnPurchaseClick closes the
            // window only when the profile already holds the pass.
            SaveData::SaveHappyPass(BattlePassType::bp03, true);
            w->OnPurchaseClick();
            EXPECT_EQ(passMessages, 1);
        } else {
            Tap(w->btnExit);
        }
        // Small steps bracket the end of the animation: at 0.18 s the pause must still hold, at
        // 0.23 s it must be gone.
        StepSeconds(0.18, 0.01);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "still closing";
        EXPECT_TRUE(w->GetGameObject().ActiveSelf());
        StepSeconds(0.05, 0.01);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(w->GetGameObject().ActiveSelf());
        EXPECT_TRUE(manager->inUseUI.empty());
    }
}

TEST_F(BattlePassOfferTest, TheOfferNamesTheBattlesChapterAndWhatItUnlocks) {
    struct Case {
        OpenType kind;
        const char* key;
    } cases[] = {{OpenType::AutoCruit, "UIBattleBuyPass_GetPass"},
                 {OpenType::Speed, "UIBattleBuyPass_GetPass_4Speed"}};
    const std::string title = RVLocalization::GetText("UIBattlePass_Name") + "3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UIBattleBuyPass* w = Open<UIBattleBuyPass>(CommonUI::FUIBuyBP, {c.kind});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtTitle->GetText(), title);
        EXPECT_EQ(w->txtDescribe->GetText(), TextFormat::Format(RVLocalization::GetText(c.key), title));
        EXPECT_EQ(w->battlePassBuy->selfPurchaseToken, PurchaseToken::ChapterBP_3);
        Tap(w->btnExit);
        // Longer than the close animation, so the next case opens its offer with the last one
        // gone.
        StepSeconds(0.3);
    }
}

TEST_F(BattlePassOfferTest, APurchaseThatLeavesThePassUnownedChangesNothing) {
    UIBattleBuyPass* w = Open<UIBattleBuyPass>(CommonUI::FUIBuyBP, {OpenType::Speed});
    ASSERT_TRUE(w);
    w->OnPurchaseClick();
    // Half a second outlasts the close animation, so a window that had wrongly begun to close
    // would be inactive by now.
    StepSeconds(0.5);
    EXPECT_EQ(passMessages, 0);
    EXPECT_TRUE(w->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

TEST_F(BattlePassOfferTest, TheDetailButtonShowsTheBattlesPassPreview) {
    UIBattleBuyPass* w = Open<UIBattleBuyPass>(CommonUI::FUIBuyBP, {OpenType::AutoCruit});
    ASSERT_TRUE(w);
    Tap(w->btnDetail);
    ASSERT_FALSE(manager->inUseUI.empty());
    // The newest window is last in the list, so the preview is at the back, above the offer that
    // opened it.
    auto* preview = dynamic_cast<UIBattlePassForseeInGame*>(manager->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->currentChapter, 3);
    EXPECT_FALSE(preview->propList.empty());
    EXPECT_EQ(preview->txtTitle->GetText(), RVLocalization::GetText("UIBattlePass_Name") + "3Content");
}

}  // namespace
}  // namespace lf::test
