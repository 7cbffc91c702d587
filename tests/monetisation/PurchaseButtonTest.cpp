// The purchase buttons: their default prices, the store's price arriving while the game is paused, the
// order of the steps after a purchase, the skin sold off, and the passes refused once owned.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/buttons/PurchaseButtonBattlePass.h"
#include "monetisation/buttons/PurchaseButtonBuySkinShop.h"
#include "monetisation/buttons/PurchaseButtonPayChapterBattlePass.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

// Records what the flow shows and runs, in order, in place of the real message and mask.
template <class Base>
class Recording : public Base {
  public:
    std::vector<std::string>* steps = nullptr;
    using Base::DollarPrice;

  protected:
    void ShowMessage(std::string_view text) override { steps->push_back("message " + std::string(text)); }
    void OpenMask() override { steps->push_back("mask"); }
    void OnPurchaseFailed() override { steps->push_back("failed"); }
    void OnPurchaseSuccess() override { steps->push_back("success"); }
};

class PurchaseButtonTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SaveData::Load();
        Global::LoginTimeIsReady = true;
    }

    template <class T>
    T* MakeButton() {
        GameObject* object = GameObject::Create("btnBuy");
        object->AddComponent<Button>();
        GameObject* price = GameObject::Create("txtPrice");
        price->GetTransform().SetParent(&object->GetTransform());
        T* button = object->AddComponent<T>();
        button->btnUnlock = object->GetComponent<Button>();
        button->txtPrice = price->AddComponent<Text>();
        if constexpr (requires { button->steps; }) button->steps = &steps;
        Step();  // started: the click is bound
        return button;
    }

    void StorePrices() {
        std::string answer;
        for (size_t i = 0; i < Global::skuArray.size(); ++i)
            answer += "$" + std::to_string(i) + ".49|";
        Send("OnGetInfoOK", answer + "USD");
        Step();
    }

    std::vector<std::string> steps;
};

using ChapterPass = Recording<PurchaseButtonPayChapterBattlePass>;

TEST_F(PurchaseButtonTest, DefaultPricesAreDollarsInGeneralFormat) {
    EXPECT_EQ(ChapterPass::DollarPrice(0.99f), "$0.99");
    EXPECT_EQ(ChapterPass::DollarPrice(3), "$3");
    auto* button = MakeButton<ChapterPass>();
    button->Init(PurchaseToken::ChapterBP_3, nullptr);
    EXPECT_EQ(button->txtPrice->GetText(), "$2.99");  // the third chapter's price of the tuning asset
    EXPECT_EQ(button->currentChapter, 3);
    EXPECT_FALSE(button->btnUnlock->Interactable());
}

// Prices answered while the game is paused reach a grey button within its 0.05 s of real time.
TEST_F(PurchaseButtonTest, TheStorePriceArrivesWhilePaused) {
    auto* button = MakeButton<ChapterPass>();
    SetTimeScale(0);
    button->Init(PurchaseToken::ChapterBP_3, nullptr);
    StorePrices();
    StepSeconds(0.1);
    EXPECT_EQ(button->txtPrice->GetText(), "$15.49");
    EXPECT_TRUE(button->btnUnlock->Interactable());
}

// On success the window's grant callback runs before the success steps and message; on failure the
// message comes before OnPurchaseFailed. Both half a second of real time after the store's answer.
TEST_F(PurchaseButtonTest, TheStepsAfterAPurchaseComeInOrder) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        steps.clear();
        auto* button = MakeButton<ChapterPass>();
        StorePrices();
        // A pass not owned yet: the success case owns chapter 2's afterwards.
        button->Init(success ? PurchaseToken::ChapterBP_2 : PurchaseToken::ChapterBP_4,
                     [this] { steps.push_back("grant callback"); });
        Step();
        button->btnUnlock->OnClick().Invoke();
        EXPECT_FALSE(button->btnUnlock->Interactable());
        if (success)
            Send("PurchaseOK", Global::skuArray[14] + "|GPA.b" + std::to_string(steps.size()));
        else
            Send("PurchaseFailed", "cancelled");
        Step(2);
        StepSeconds(0.44);
        EXPECT_EQ(steps, std::vector<std::string>{"mask"});
        StepSeconds(0.1);
        const std::vector<std::string> expected =
            success ? std::vector<std::string>{"mask", "grant callback", "success",
                                               "message " + RVLocalization::GetText(
                                                                "UI_UICommonShowText_PURCHASE_SUCCEEDS")}
                    : std::vector<std::string>{
                          "mask", "message " + RVLocalization::GetText("UI_UICommonShowText_PURCHASE_FAILED"),
                          "failed"};
        EXPECT_EQ(steps, expected);
        EXPECT_TRUE(button->btnUnlock->Interactable());
    }
}

TEST_F(PurchaseButtonTest, AnOwnedSkinReadsAsSoldOffAlsoAfterItsUnlock) {
    auto* button = MakeButton<PurchaseButtonBuySkinShop>();
    StorePrices();
    button->Init(PurchaseToken::Hero3SkinOne, nullptr);
    EXPECT_EQ(button->txtPrice->GetText(), "$10.49");
    SaveData::SaveHeroSuit(HeroClass::Hero3, 1);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
    EXPECT_EQ(button->txtPrice->GetText(), RVLocalization::GetText("UI_UIShopText_SELL_OFF"));
    EXPECT_FALSE(button->btnUnlock->Interactable());
    // Shown again for an owned skin: sold off at once, no price asked for.
    side->ClearCalls();
    button->Init(PurchaseToken::Hero3SkinOne, nullptr);
    EXPECT_EQ(button->txtPrice->GetText(), RVLocalization::GetText("UI_UIShopText_SELL_OFF"));
    EXPECT_FALSE(button->btnUnlock->Interactable());
}

TEST_F(PurchaseButtonTest, PassesAreRefusedOnceTheirChapterIsOwned) {
    StorePrices();
    auto* menu = MakeButton<ChapterPass>();
    menu->Init(PurchaseToken::ChapterBP_3, nullptr);
    SaveData::SaveHappyPass(BattlePassType::bp03, true);
    side->ClearCalls();
    menu->btnUnlock->OnClick().Invoke();
    EXPECT_EQ(steps, std::vector<std::string>{"message 战令已解锁"});
    EXPECT_EQ(side->CountOf("PurchaseBuy"), 0);

    // In battle, chapter 2's pass: the first battle pass does not stop it, chapter 2's own does.
    steps.clear();
    auto* battle = MakeButton<Recording<PurchaseButtonBattlePass>>();
    battle->Init(PurchaseToken::ChapterBP_2, nullptr);
    SaveData::SaveHavePass(true);
    battle->btnUnlock->OnClick().Invoke();
    EXPECT_EQ(side->CountOf("PurchaseBuy"), 1);
    Send("PurchaseFailed", "cancelled");
    StepSeconds(1);
    SaveData::SaveHappyPass(BattlePassType::bp02, true);
    steps.clear();
    battle->btnUnlock->OnClick().Invoke();
    EXPECT_EQ(steps, std::vector<std::string>{"message 战令已解锁"});
    EXPECT_EQ(side->CountOf("PurchaseBuy"), 1);
}

}  // namespace
}  // namespace lf::test
