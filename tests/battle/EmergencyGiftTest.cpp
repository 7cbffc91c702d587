// The emergency prop gift (5011) in stage 1-1 of the game's own content, opened by a prop button tapped
// with none of its prop left: the battle paused under the window's id, the store's price awaited on real
// time, the sale's props and energy (the energy once), a refused sale changing nothing, and the close
// giving the time scale back only when its animation has ended.
#include <any>
#include <memory>
#include <string>

#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "monetisation/gifts/UIGiftBuyPanel.h"
#include "monetisation/gifts/UIGiftBuyProp.h"
#include "profile/SaveData.h"
#include "tests/battle/HudFixture.h"

namespace lf::test {
namespace {

class EmergencyGiftTest : public HudFixture {
  protected:
    // The battle is started with the scripted native side already installed. A failed ASSERT in
    // SetUp makes the test framework skip the test body, so the tests can use the stage without
    // checking it.
    void SetUp() override {
        HudFixture::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        // Taken before the move, which leaves the unique_ptr empty. From then on this pointer only
        // borrows the object.
        side = scripted.get();
        Native::Install(std::move(scripted));
        Global::LoginTimeIsReady = true;
        ASSERT_TRUE(StartBattle());
        ASSERT_TRUE(UIManager::Instance());
    }

    // What a prop button tapped with none of PropOne left does (units/props/ItemToucher): the window by id
    // with the prop's type. The window, or none.
    UIGiftBuyPanel* TapEmptyProp() {
        SaveData::SavePropCount(PropType::PropOne, 0);
        UIBase* opened = FUIManager::OpenUI(CommonUI::FUIEmergencyBuy, true);
        // The window gets the prop's type wrapped in std::any, so the type put in has to be
        // exactly the one read out.
        if (opened) opened->Init(nullptr, {std::any(PropType::PropOne)});
        Step();
        // The cast gives null both when nothing opened and when another kind of window did, so
        // callers assert the result first.
        return dynamic_cast<UIGiftBuyPanel*>(opened);
    }
    // One price for each product in the order of skuArray, then the currency:
    // "$0.49|$1.49|...|USD". The number before the point is the product's index, so a "$5.49" on
    // screen shows that the entry at index 5 was picked.
    void StorePrices() {
        std::string answer;
        for (size_t i = 0; i < Global::skuArray.size(); ++i)
            answer += "$" + std::to_string(i) + ".49|";
        SDKInterface::Instance();
        side->Send("OnGetInfoOK", answer + "USD");
    }
    static bool Shown(const UIGiftBuyPanel& w) { return w.GetGameObject().ActiveInHierarchy(); }
    static int Props(PropType type) { return SaveData::GetPropCount(type); }

    ScriptedNativeSide* side = nullptr;
};

TEST_F(EmergencyGiftTest, TheStorePriceArrivesOnRealTimeWhileTheGiftPausesTheBattle) {
    const float before = Time::TimeScale();
    // The clock has to be running beforehand, or the 0 read after the opening would prove nothing.
    ASSERT_GT(before, 0);
    UIGiftBuyPanel* w = TapEmptyProp();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pType, PropType::PropOne);
    EXPECT_TRUE(TimeScaler::Contains(w->GetInstanceID()));
    EXPECT_EQ(Time::TimeScale(), 0) << "the battle is paused under the window's id";
    EXPECT_EQ(w->txtPrice->GetText(), "$0.99") << "the tuning's price until the store's is known";
    EXPECT_FALSE(w->btnGet->Interactable());
    ASSERT_EQ(w->props.size(), 3u);
    EXPECT_EQ(w->props[2]->txtCount->GetText(), "X300");

    // A full second passes without a price, then the prices are sent. The window is not told of
    // them but looks at intervals, so one frame later the button is still dead.
    StepSeconds(1);
    StorePrices();
    Step();
    EXPECT_FALSE(w->btnGet->Interactable()) << "asked only every 0.05 s";
    // One interval and a small margin, enough for one more look at the price.
    StepSeconds(UIGiftBuyPanel::kPricePoll + 0.02);
    EXPECT_TRUE(w->btnGet->Interactable()) << "the price wait ran at time scale 0";
    EXPECT_EQ(w->txtPrice->GetText(), "$5.49");
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(EmergencyGiftTest, ASaleGivesThePropsAndTheEnergyOnceARefusalNothing) {
    // The expected amounts come from the tuning, so changing the gift's size does not break the
    // test.
    const GlobalConfig& g = *Global::GetGlobalConfig();
    const int packProps = static_cast<int>(g.emergencyGiftContent[0].addValue);
    const int packEnergy = static_cast<int>(g.emergencyGiftContent[2].addValue);
    struct Case {
        const char* name;
        const char* answer;
        int props, energy;
        bool staysOpen;
    };
    const Case cases[] = {{"sold", "PurchaseOK", packProps, packEnergy, false},
                          {"refused", "PurchaseFailed", 0, 0, true}};
    // Raised for each sale that succeeds, so no two sales would carry the same transaction id.
    int transaction = 0;
    for (const Case& c : cases) {
        // Sent before the window opens, so the price is already known and the buy button works
        // after the single frame TapEmptyProp steps.
        StorePrices();
        Step();
        UIGiftBuyPanel* w = TapEmptyProp();
        ASSERT_TRUE(w) << c.name;
        // Both props start from 0, so their counts afterwards are exactly what the gift added.
        SaveData::SavePropCount(PropType::PropThree, 0);
        const float energy = stage->Energy();
        ASSERT_TRUE(w->btnGet->Interactable()) << c.name;
        w->btnGet->OnClick().Invoke();
        EXPECT_FALSE(w->btnGet->Interactable()) << c.name;
        // A sale answers with the product and its transaction, as in "<sku>|GPA.1", and a refusal
        // with free text. The answer is a char pointer, so it is made a string first: == on two
        // pointers would compare addresses.
        const std::string text = std::string(c.answer) == "PurchaseOK"
                                     ? Global::skuArray[static_cast<size_t>(PurchaseToken::PropGift)] +
                                           "|GPA." + std::to_string(++transaction)
                                     : std::string("cancelled");
        side->Send(c.answer, text);
        // 0.4 s stops short of the half second, and the further 0.2 s goes past it to 0.6 s.
        StepSeconds(0.4);
        EXPECT_EQ(stage->Energy(), energy) << c.name << ": nothing before half a second of real time";
        EXPECT_FALSE(w->btnGet->Interactable()) << c.name << ": no second sale while the first is answered";
        StepSeconds(0.2);
        EXPECT_EQ(Props(PropType::PropOne), c.props) << c.name;
        EXPECT_EQ(Props(PropType::PropThree), c.props) << c.name;
        EXPECT_EQ(stage->Energy(), energy + static_cast<float>(c.energy)) << c.name;
        // Time enough for the window to close and for a second helping of energy to show, if there
        // were one.
        StepSeconds(1);
        EXPECT_EQ(stage->Energy(), energy + static_cast<float>(c.energy)) << c.name << ": the energy once";
        EXPECT_EQ(Shown(*w), c.staysOpen) << c.name;
        EXPECT_EQ(Time::TimeScale() == 0, c.staysOpen) << c.name << ": paused exactly while open";
        // A refused window is still holding the pause, so it is closed by hand. The check after
        // this block then holds for both cases.
        if (c.staysOpen) {
            EXPECT_TRUE(w->btnGet->Interactable()) << c.name << ": the buy button usable again";
            w->btnExit->OnClick().Invoke();
            StepSeconds(0.5);
        }
        EXPECT_FALSE(TimeScaler::Contains(w->GetInstanceID())) << c.name;
    }
}

TEST_F(EmergencyGiftTest, ClosingGivesTheTimeScaleBackWhenItsAnimationEnds) {
    // Remembered instead of assuming 1, since the close has to restore whatever the battle was
    // running at.
    const float before = Time::TimeScale();
    UIGiftBuyPanel* w = TapEmptyProp();
    ASSERT_TRUE(w);
    StepSeconds(1);
    w->btnExit->OnClick().Invoke();
    // The two steps bracket the end of the animation: still shrinking at 0.16 s, gone by 0.24 s.
    StepSeconds(0.16);
    EXPECT_EQ(Time::TimeScale(), 0) << "still paused while the window shrinks";
    EXPECT_TRUE(Shown(*w));
    StepSeconds(0.08);
    EXPECT_EQ(Time::TimeScale(), before);
    EXPECT_FALSE(Shown(*w));
    // Opened again at zero: paused again under the same id, and given back again.
    ASSERT_EQ(TapEmptyProp(), w);
    EXPECT_EQ(Time::TimeScale(), 0);
    w->btnExit->OnClick().Invoke();
    StepSeconds(0.3);
    EXPECT_EQ(Time::TimeScale(), before);
}

}  // namespace
}  // namespace lf::test
