/*
 * Asks the store for a restore and follows the answer through the flags a purchase uses:
 * Global::inPurchase is polled until it drops, then Global::PHResult gives the outcome. The button
 * is disabled from the click until the routine ends, so clicks cannot start a second restore
 * meanwhile. Nothing is granted here; on success the menu is only told to refresh.
 */
#include "monetisation/buttons/PurchaseReturn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

void PurchaseReturn::Start() {
    // Start still goes on to add the listener, so the button works once it is activated.
    GetGameObject().SetActive(false);
    if (lf::Button* button = btnSelf.Get())
        button->OnClick().AddListener(*this, [this] { OnPurchaseReturnClick(); });
}

void PurchaseReturn::OnPurchaseReturnClick() {
    // In no-store mode no restore is asked for, so no answer would come: the flags would still hold the
    // last purchase's result.
    if (SDKInterface::NoSDK() || !SDKInterface::Instance()->IAPIsReady() || !Global::LoginTimeIsReady) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UICommonShowText_NetError"));
        return;
    }
    // Comes before the routine, whose loop waits only while Global::inPurchase is set.
    SDKInterface::Instance()->ReStoreHero();
    if (lf::Button* button = btnSelf.Get()) button->SetInteractable(false);
    StartCoroutine(RestoreRoutine());
}

lf::Routine PurchaseReturn::RestoreRoutine() {
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* mask = menu->OpenUI(CommonUI::CommonMask, true)) mask->Init(nullptr, {});
    while (Global::inPurchase)
        co_await lf::EndOfFrame{};
    // Sent whatever the result, before the pause and the message.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::PurChaseOver, {});
    co_await lf::WaitForSecondsRealtime{2.5};
    if (Global::PHResult == 1) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UICommonShowText_ReturnSuccess"));
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroUnlock, {});
        if (UIMgr* menu = UIMgr::Instance())
            GameHooks::Get().RefreshMenuResource(*menu, ResourceType::Diamond);
    } else {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UICommonShowText_ReturnFailed"));
    }
    // Reached after success and failure alike.
    if (lf::Button* button = btnSelf.Get()) button->SetInteractable(true);
}
