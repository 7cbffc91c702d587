/*
 * Runs a sale as two coroutines around the store bridge: one polls until prices are ready, the
 * other waits while Global::inPurchase holds and then reads Global::PHResult. Init has to come
 * before a click, because both routines work on the token it stores. The virtual hooks are called
 * at fixed points, so a subclass can change the default price, the message channel or the result
 * handling without touching the order.
 */
#include "monetisation/buttons/PurchaseButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/LogHelper.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

using lf::Routine;

void PurchaseButtonBase::Start() {
    if (lf::Button* button = btnUnlock.Get()) button->OnClick().AddListener(*this, [this] { OnSelfClick(); });
}

void PurchaseButtonBase::Init(PurchaseToken purchaseToken, std::function<void()> ac) {
    // Without this, a second Init before the store is ready would leave two price routines
    // polling.
    StopAllCoroutines();
    acProvideGift = std::move(ac);
    selfPurchaseToken = purchaseToken;
    // Asked only after the token is stored, since an override may look that token up.
    if (IsReturn()) return;
    // Greys the button first. If the store is ready, GetRealPrice undoes that within this same
    // call; otherwise the grey look lasts until PriceRoutine ends.
    SetDefaultPrice();
    GetRealPrice();
}

void PurchaseButtonBase::GetRealPrice() {
    if (SDKInterface::Instance()->IAPIsReady())
        ShowStorePrice();
    else
        StartCoroutine(PriceRoutine());
}

void PurchaseButtonBase::ShowStorePrice() {
    SetPriceText(SDKInterface::Instance()->GetPurchasePrice(selfPurchaseToken));
    SetNormal();
}

Routine PurchaseButtonBase::PriceRoutine() {
    while (true) {
        const bool ready = SDKInterface::Instance()->IAPIsReady();
        LogHelper::Log(std::string("支付SDK准备状态：") + (ready ? "True" : "False"));
        if (ready) break;
        // Real time: a paused battle must not hold the price back.
        co_await lf::WaitForSecondsRealtime{0.05};
    }
    ShowStorePrice();
}

void PurchaseButtonBase::SetDefaultPrice() {
    SetGrey();
}

void PurchaseButtonBase::OnSelfClick() {
    Helper::SoundbtnUpstar();
    // The price routine waits for the store alone, so a button that is already clickable can still
    // be turned away here while the login time is missing.
    if (!SDKInterface::Instance()->IAPIsReady() || !Global::LoginTimeIsReady) {
        ShowMessage(RVLocalization::GetText("UI_UICommonShowText_NetError"));
        return;
    }
    // Must come before the routine starts, whose wait loop ends as soon as Global::inPurchase is
    // false.
    SDKInterface::Instance()->Purchase(selfPurchaseToken);
    SetClickable(false);
    StartCoroutine(PurchaseRoutine());
}

Routine PurchaseButtonBase::PurchaseRoutine() {
    OpenMask();
    while (Global::inPurchase)
        co_await lf::EndOfFrame{};
    // Sent on success and failure alike, ahead of the pause, so the mask is told to close before
    // the result message appears.
    SendPurchaseOver();
    co_await lf::WaitForSecondsRealtime{0.5};
    // Only 1 counts as success; every other value takes the failure branch.
    if (Global::PHResult == 1) {
        if (acProvideGift) acProvideGift();
        OnPurchaseSuccess();
        ShowMessage(RVLocalization::GetText("UI_UICommonShowText_PURCHASE_SUCCEEDS"));
    } else {
        ShowMessage(RVLocalization::GetText("UI_UICommonShowText_PURCHASE_FAILED"));
        OnPurchaseFailed();
    }
    SetClickable(true);
}

void PurchaseButtonBase::ShowMessage(std::string_view text) {
    Helper::ShowCommonMsg(text);
}

void PurchaseButtonBase::OpenMask() {
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* mask = menu->OpenUI(CommonUI::CommonMask, false)) mask->Init(nullptr, {});
}

void PurchaseButtonBase::SendPurchaseOver() {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::PurChaseOver, {});
}

void PurchaseButtonBase::SetClickable(bool clickable) {
    if (lf::Button* button = btnUnlock.Get()) button->SetInteractable(clickable);
}

void PurchaseButtonBase::SetGrey() {
    SetClickable(false);
    if (OtherComponent* other = ComponentMgr::GetOtherComponent()) other->SetGray(&GetGameObject());
}

void PurchaseButtonBase::SetNormal() {
    SetClickable(true);
    if (OtherComponent* other = ComponentMgr::GetOtherComponent()) other->SetNormal(&GetGameObject());
}

void PurchaseButtonBase::SetPriceText(std::string_view text) {
    if (lf::Text* price = txtPrice.Get()) RVLocalization::SetText(price, text);
}

std::string PurchaseButtonBase::DollarPrice(float price) {
    return "$" + lf::TextFormat::ToText(price);
}
