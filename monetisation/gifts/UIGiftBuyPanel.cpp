/*
 * Runs a gift purchase window over a paused battle, from opening to payout. Init pauses the game,
 * shows a price and starts the pop-in; a tap on the buy button starts the sale and a routine that
 * waits for its result. A failed sale frees the button again, while a sold one adds the battle
 * energy and closes the window. The pause taken in Init is given back under the same instance id,
 * either in the last step of OnClose or at destruction.
 */
#include "monetisation/gifts/UIGiftBuyPanel.h"

#include <any>
#include <string>

#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/gifts/UIGiftBuyProp.h"

namespace {

// Without a UIManager the message is dropped, so callers need no check of their own.
void ShowBattleMessage(const char* key) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowCommonMsg(RVLocalization::GetText(key));
}

}  // namespace

void UIGiftBuyPanel::OnCreate() {
    lf::Transform& root = GetTransform();
    // Each part is looked up only while its reference is empty, so one that was set beforehand is
    // kept.
    if (!aniTrans) aniTrans = root.Find("aniTrans");
    if (!btnGet) btnGet = TemplateParts::Find<lf::Button>(root, "aniTrans/btnGet");
    if (!txtPrice) txtPrice = TemplateParts::Find<lf::Text>(root, "aniTrans/btnGet/txtPrice");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "aniTrans/btnExit");
    if (!transParent) transParent = root.Find("aniTrans/transParent");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "aniTrans/txtTitle");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "aniTrans/txtDes");
    RVLocalization::GetText(txtTitle.Get(), "UI_UIGiftBuyText_Title", false, false);
    RVLocalization::GetText(txtDes.Get(), "UI_UIGiftBuyText_Des", false, false);
    UIBase::OnCreate();
}

void UIGiftBuyPanel::RegisterClickEvents() {
    if (btnGet) btnGet->OnClick().AddListener(*this, [this] { OnBuyClick(); });
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

// One item per entry of the gift, made once: the window is cached for the battle.
void UIGiftBuyPanel::LoadAndInstantiate() {
    const GlobalConfig* g = Global::GetGlobalConfig();
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kItemName, kItemBundle);
    if (!g || !prefab) return;
    lf::Transform* parent = transParent ? transParent.Get() : &GetTransform();
    for (size_t i = 0; i < g->emergencyGiftContent.size(); ++i) {
        lf::GameObject* item = lf::Instantiate(prefab.Get(), parent);
        if (!item) break;
        item->SetName("giftProp" + std::to_string(i));
        UIGiftBuyProp* prop = item->GetComponent<UIGiftBuyProp>();
        if (prop) prop->Init(g->emergencyGiftContent[i]);
        // An item without the script is stored as an empty reference, so that props[i] still
        // belongs to gift entry i. Succeeded relies on this when it picks the third item.
        props.emplace_back(prop);
    }
}

void UIGiftBuyPanel::Init(Callback callback, std::vector<std::any> args) {
    // Raised first, so that a close animation still running from the last opening finds its number
    // out of date.
    ++openings_;
    pType = Arg<PropType>(args, 0).value_or(PropType::None);
    SDKInterface::Instance()->PointOpenEmergencyPanel(pType);
    // The base gets an empty argument list, because the window's one argument has been read above.
    UIBase::Init(std::move(callback), {});
    // The instance id names the holder of this pause, and ResumeGame has to be called with the
    // same id to end it.
    TimeScaler::PauseGame(GetInstanceID(), false);
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    ShowPrice();
    PopIn();
}

// The tuning's price first, the buy button dead until the store's price is known.
void UIGiftBuyPanel::ShowPrice() {
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (txtPrice)
        RVLocalization::SetText(txtPrice.Get(), "$" + lf::TextFormat::ToText(g ? g->enmergencyGiftPrice : 0));
    if (btnGet) btnGet->SetInteractable(false);
    if (SDKInterface::Instance()->IAPIsReady()) {
        ShowStorePrice();
        // A poll left over from an earlier opening has nothing more to wait for.
        getGiftPrice.Stop();
    } else if (!getGiftPrice.IsRunning()) {
        // Reached only when no poll is running, so opening the window again during a wait does not
        // start a second one.
        getGiftPrice = StartCoroutine(GetGiftPrice());
    }
}

void UIGiftBuyPanel::ShowStorePrice() {
    if (btnGet) btnGet->SetInteractable(true);
    if (txtPrice)
        RVLocalization::SetText(txtPrice.Get(),
                                SDKInterface::Instance()->GetPurchasePrice(PurchaseToken::PropGift));
}

// Real time: the window keeps the battle paused, and a wait on game time would never end.
lf::Routine UIGiftBuyPanel::GetGiftPrice() {
    while (!SDKInterface::Instance()->IAPIsReady())
        co_await lf::WaitForSecondsRealtime{kPricePoll};
    ShowStorePrice();
}

void UIGiftBuyPanel::PopIn() {
    // The scales go back to zero at each opening, since the cached button and items still have
    // their size from the last one.
    if (btnGet) btnGet->GetTransform().SetLocalScale({0, 0, 0});
    for (const lf::Ref<UIGiftBuyProp>& prop : props)
        if (prop) prop->GetTransform().SetLocalScale({0, 0, 0});
    StartCoroutine(ItemsAppear());
    // The button grows to 0.8, not to full size as the items do.
    if (btnGet)
        lf::Tweens::Scale(&btnGet->GetTransform(), 0.8f, btnAniTime).SetEase(btnAppear).SetUpdate(true);
}

lf::Routine UIGiftBuyPanel::ItemsAppear() {
    for (size_t i = 0; i < props.size(); ++i) {
        // The wait comes before every item but the first. With three items and the default times
        // they start at 0, 0.1 and 0.2 seconds, and the last is full size at about 0.45.
        if (i > 0) co_await lf::WaitForSecondsRealtime{aniBetween};
        if (UIGiftBuyProp* prop = props[i].Get())
            lf::Tweens::Scale(&prop->GetTransform(), 1, itemAniTime).SetEase(itemAppear).SetUpdate(true);
    }
}

void UIGiftBuyPanel::OnBuyClick() {
    // Both the store and the login time must be ready; otherwise the tap only shows the network
    // message and the button stays usable.
    if (!SDKInterface::Instance()->IAPIsReady() || !Global::LoginTimeIsReady) {
        ShowBattleMessage("UI_UICommonShowText_NetError");
        return;
    }
    SDKInterface::Instance()->Purchase(PurchaseToken::PropGift);
    if (btnGet) btnGet->SetInteractable(false);
    StartCoroutine(PurchaseRoutine());
}

lf::Routine UIGiftBuyPanel::PurchaseRoutine() {
    if (UIBase* mask = FUIManager::OpenUI(CommonUI::FUIMaskBuy, false)) mask->Init(nullptr, {});
    // Purchase has to raise Global::inPurchase before this loop is reached, or the wait ends at
    // once.
    while (Global::inPurchase)
        co_await lf::NextFrame{};
    co_await lf::WaitForSecondsRealtime{0.5};
    if (Global::PHResult != 1) {
        // Only a failed sale can be tried again: after a sold one the window closes, and a second
        // purchase started in between would lose its energy with the window.
        if (btnGet) btnGet->SetInteractable(true);
        ShowBattleMessage("UI_UICommonShowText_PURCHASE_FAILED");
        co_return;
    }
    Succeeded();
}

// The store's grant has already raised the props in the profile; the energy is the battle's own.
void UIGiftBuyPanel::Succeeded() {
    ShowBattleMessage("UI_UICommonShowText_PURCHASE_SUCCEEDS");
    UIManager* ui = UIManager::Instance();
    if (ui)
        for (PropType type : {PropType::PropOne, PropType::PropTwo, PropType::PropThree})
            ui->SetItemCount(type, 0);
    const GlobalConfig* g = Global::GetGlobalConfig();
    // The energy is the third entry by position, so the order of the tuning's list matters; a list
    // of one or two entries adds none. The inner cast drops any fraction, so 2.9 would add 2.
    if (g && g->emergencyGiftContent.size() > 2)
        if (StageManager* stage = StageManager::Instance())
            stage->TakeEnegry(static_cast<float>(static_cast<int>(g->emergencyGiftContent[2].addValue)), 0,
                              false, {}, false, false);
    SDKInterface::Instance()->PointEmergencyBuy(pType);
    if (ui) {
        // The icons start from the energy item, or from the window itself if that item was not
        // made.
        lf::Transform* from = props.size() > 2 && props[2] ? &props[2]->GetTransform() : &GetTransform();
        ui->CreateEnergyAni(nullptr, nullptr, from, kEnergyIcons, nullptr, nullptr, 1);
    }
    OnClose();
}

void UIGiftBuyPanel::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIGiftBuyPanel> self = this;
    // Suppose opening 1 is closed and the window is opened again before the animation ends:
    // openings_ is then 2, the saved number is 1, and finish returns without touching the new
    // opening's pause.
    const int opening = openings_;
    auto finish = [self, opening] {
        if (!self || self->openings_ != opening) return;
        TimeScaler::ResumeGame(self->GetInstanceID(), false);
        self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Without an animation there is no completion to wait for, so finish runs directly; otherwise
    // the battle would stay paused.
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}

void UIGiftBuyPanel::OnBeforeDestroy() {
    // A window destroyed while open (the battle scene ending) leaves no pause behind.
    TimeScaler::ResumeGame(GetInstanceID(), false);
    props.clear();
}
