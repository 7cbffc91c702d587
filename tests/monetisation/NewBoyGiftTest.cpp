// The new-player gift (2309) in the menu with a scripted store: its four items at their places, the sale
// marked in the same write as its grant (a run killed before the window's own step keeps it), the game
// page told, and the window gone half a second of real time after the store's answer.
#include <any>
#include <memory>
#include <string>

#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/buttons/PurchaseButtonNewBoyGift.h"
#include "monetisation/gifts/UINewBoyGiftItem.h"
#include "monetisation/gifts/UINewBoyGiftPanel.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

class NewBoyGiftTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        Global::LoginTimeIsReady = true;
        SaveData::Load();
        menu = Menu();
        std::string answer;
        for (size_t i = 0; i < Global::skuArray.size(); ++i)
            answer += "$" + std::to_string(i) + ".49|";
        SDKInterface::Instance();
        side->Send("OnGetInfoOK", answer + "USD");
        Step();
    }
    UINewBoyGiftPanel* Open() {
        UIBase* w = menu->OpenUI(CommonUI::UINewBoyGiftPanel, true);
        if (w) w->Init(nullptr, {});
        Step(2);
        return dynamic_cast<UINewBoyGiftPanel*>(w);
    }

    UIMgr* menu = nullptr;
    ScriptedNativeSide* side = nullptr;
};

TEST_F(NewBoyGiftTest, FourItemsStandAtTheirPlacesWithTheirAmounts) {
    UINewBoyGiftPanel* w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->giftItems.size(), 4u);
    const char* counts[] = {"X5000", "X300", "X5", "X5"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(w->giftItems[i]->GetTransform().LocalPosition().x, w->giftPos[i].x) << i;
        EXPECT_FLOAT_EQ(w->giftItems[i]->GetTransform().LocalPosition().y, w->giftPos[i].y) << i;
        EXPECT_EQ(w->giftItems[i]->txtCount->GetText(), counts[i]) << i;
    }
    EXPECT_EQ(w->btnGet->txtPrice->GetText(), "$6.49");
}

TEST_F(NewBoyGiftTest, TheSaleIsMarkedInTheWriteOfItsGrant) {
    int told = 0;
    lf::Subscription heard = QMsgDispatcher::Subscribe(MsgName::NewBoyGiftCanGet,
                                                       [&told](const QMsgDispatcher::ParamList&) { ++told; });
    UINewBoyGiftPanel* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->btnGet->btnUnlock->Interactable());
    w->btnGet->btnUnlock->OnClick().Invoke();
    side->Send("PurchaseOK", Global::skuArray[static_cast<size_t>(PurchaseToken::NewBoyGift)] + "|GPA.1");
    Step();
    // The run ends here, before the window's own step: what the disk holds is what the next run sees.
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
    EXPECT_TRUE(SaveData::haveBuyNewBoyGift) << "the one-time gift could be sold again";
    EXPECT_EQ(told, 0);

    StepSeconds(0.5 + 0.02);
    EXPECT_EQ(told, 1);
    StepSeconds(0.3);
    EXPECT_FALSE(w->GetGameObject().ActiveSelf()) << "closed after the sale";
}

}  // namespace
}  // namespace lf::test
