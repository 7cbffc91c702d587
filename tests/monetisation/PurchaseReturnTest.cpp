// The restore button on the menu: the network-error message without a store (no-store mode included,
// where the flags still hold the last purchase's result), and a restore's mask and message on real time.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UIMsgShow.h"
#include "monetisation/buttons/PurchaseReturn.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"
#include "tests/monetisation/MenuToasts.h"

namespace lf::test {
namespace {

class PurchaseReturnTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        SaveData::Load();
        Global::haveRestore = true;  // the menu's own restore at its start is not this button's
        menu = Menu();
        GameObject* object = GameObject::Create("btnRestore");
        restore = object->AddComponent<PurchaseReturn>();
        restore->btnSelf = object->AddComponent<Button>();
        Step();  // started: hidden
        EXPECT_FALSE(object->ActiveSelf());
        object->SetActive(true);  // the window that wants it shows it
    }

    std::vector<std::string> Toasts() const { return MenuToasts(*menu); }

    void StorePrices() {
        SDKInterface::Instance();
        side->Send("OnGetInfoOK", "$0.99|USD");
        Step();
        Global::LoginTimeIsReady = true;
    }

    ScriptedNativeSide* side = nullptr;
    UIMgr* menu = nullptr;
    PurchaseReturn* restore = nullptr;
};

TEST_F(PurchaseReturnTest, NoStoreModeShowsTheNetworkError) {
    Global::noSDK = true;
    Global::LoginTimeIsReady = true;
    SDKInterface::Instance()->IAPInfo();  // the fallback prices
    Global::PHResult = 1;                 // the last purchase's result
    restore->OnPurchaseReturnClick();
    EXPECT_EQ(side->CountOf("ReStore"), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{RVLocalization::GetText("UI_UICommonShowText_NetError")});
    EXPECT_TRUE(restore->btnSelf->Interactable());
}

// The mask goes as soon as the answer has come; the result follows 2.5 s of real time later.
TEST_F(PurchaseReturnTest, TheResultFollowsTheAnswerAfterTwoAndAHalfSeconds) {
    StorePrices();
    SetTimeScale(0);
    restore->OnPurchaseReturnClick();
    EXPECT_EQ(side->CountOf("ReStore"), 1);
    EXPECT_FALSE(restore->btnSelf->Interactable());
    Step();
    EXPECT_FALSE(menu->inUseUI.empty());  // the waiting mask
    side->Send("ReStoreOK", "");
    Step(2);
    EXPECT_EQ(Global::PHResult, 1);
    EXPECT_TRUE(menu->inUseUI.empty());
    StepSeconds(2.4);
    EXPECT_TRUE(Toasts().empty());
    StepSeconds(0.14);
    EXPECT_EQ(Toasts(),
              std::vector<std::string>{RVLocalization::GetText("UI_UICommonShowText_ReturnSuccess")});
    EXPECT_TRUE(restore->btnSelf->Interactable());
}

}  // namespace
}  // namespace lf::test
