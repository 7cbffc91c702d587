/*
 * Sells a one-off gift from the menu and plays the reward flights afterwards. OnCreate gathers the
 * parts, the flying prefabs and the menu counters, and LoadAndInstantiate makes the items. Init
 * hands the purchase button a success action that leads to Bought, which saves, tells listeners,
 * starts the flights and closes the window. The flights must be moved out of the window before it
 * closes, because closing deactivates its object.
 */
#include "monetisation/gifts/UINewBoyGiftPanel.h"

#include <string>

#include "battle/hud/EnergyAnimControler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/buttons/PurchaseButtonNewBoyGift.h"
#include "monetisation/gifts/UINewBoyGiftItem.h"
#include "profile/SaveData.h"

namespace {

// Gives an empty reference when the canvas, the path or a RectTransform at its end is missing; Fly
// checks for that before it uses a counter.
lf::Ref<lf::RectTransform> Counter(const char* path) {
    lf::GameObject* canvas = lf::GameObject::Find("Canvas");
    lf::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
    return found ? lf::Ref<lf::RectTransform>(dynamic_cast<lf::RectTransform*>(found))
                 : lf::Ref<lf::RectTransform>();
}

}  // namespace

void UINewBoyGiftPanel::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!tranAni) tranAni = root.Find("tranAni");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "tranAni/btnExit");
    if (!btnGet) btnGet = TemplateParts::Find<PurchaseButtonNewBoyGift>(root, "tranAni/btnGet");
    // The button component gets its own clickable part and price label here if they are not set
    // yet, before Init uses it.
    if (btnGet && !btnGet->btnUnlock)
        btnGet->btnUnlock = TemplateParts::Find<lf::Button>(root, "tranAni/btnGet");
    if (btnGet && !btnGet->txtPrice)
        btnGet->txtPrice = TemplateParts::Find<lf::Text>(root, "tranAni/btnGet/txtPrice");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "tranAni/txtTitle");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "tranAni/txtDes");
    if (!transParent) transParent = root.Find("tranAni/transParent");
    eneryAnis[0] = TemplateParts::Find<EnergyAnimControler>(root, "tranAni/coinAni");
    eneryAnis[1] = TemplateParts::Find<EnergyAnimControler>(root, "tranAni/diaAni");
    RVLocalization::GetText(txtTitle.Get(), "UI_NewBoyGift_Title", false, false);
    RVLocalization::GetText(txtDes.Get(), "UI_NewBoyGift_Des", false, false);
    prefabs[0] = ABOperation::Load<lf::GameObject>("UICoin", kFlyBundle);
    prefabs[1] = ABOperation::Load<lf::GameObject>("UIDia", kFlyBundle);
    FindCounters();
    UIBase::OnCreate();
}

// The counters are looked up by full path under "Canvas", so renaming a node on the way leaves the
// reference empty and Fly then refreshes the counter without an animation.
void UINewBoyGiftPanel::FindCounters() {
    targetTrans[0] = Counter("UIMainPanel/TopPin/UIResources/btnGetGold/imgCoin");
    targetTrans[1] = Counter("UIMainPanel/TopPin/UIResources/btnGetDiamond/imgDiamond");
    if (lf::GameObject* canvas = lf::GameObject::Find("Canvas"))
        transSecondCanvas = canvas->GetTransform().Find("CommonPanel");
}

void UINewBoyGiftPanel::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UINewBoyGiftPanel::LoadAndInstantiate() {
    const GlobalConfig* g = Global::GetGlobalConfig();
    prefabGiftItem = ABOperation::Load<lf::GameObject>(kItemName, kItemBundle);
    if (!g || !prefabGiftItem) return;
    lf::Transform* parent = transParent ? transParent.Get() : &GetTransform();
    // Four places: a longer list shows its first four entries only.
    for (size_t i = 0; i < g->newBoyGiftContent.size() && i < giftPos.size(); ++i) {
        lf::GameObject* item = lf::Instantiate(prefabGiftItem.Get(), parent);
        if (!item) break;
        // The places form two shifted rows, two items each: entries 0 and 1 at height 80, entries
        // 2 and 3 at -70. Entry 2, for example, goes to (-140, -70).
        item->GetTransform().SetLocalPosition(giftPos[i]);
        UINewBoyGiftItem* script = item->GetComponent<UINewBoyGiftItem>();
        if (script) script->Init(g->newBoyGiftContent[i]);
        // Kept even when the script is missing, so that the index still matches the gift entry for
        // Fly.
        giftItems.emplace_back(script);
    }
}

void UINewBoyGiftPanel::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(tranAni.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    // The purchase button is set up once the open animation has shown its panel: while the store's prices
    // are not in yet it waits for them in a routine, which an inactive button could not run.
    lf::Ref<UINewBoyGiftPanel> self = this;
    // The action holds a reference that is checked when it runs, so a sale that ends after the
    // window is destroyed does not call into it.
    if (btnGet)
        btnGet->Init(PurchaseToken::NewBoyGift, [self] {
            if (self) self->Bought();
        });
}

// The store's grant has given the contents and marked the gift bought, in the profile and on disk.
void UINewBoyGiftPanel::Bought() {
    SaveData::haveBuyNewBoyGift = true;
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::NewBoyGiftCanGet, {});
    // The number picks the animation, prefab, counter and starting item together, so the tuning
    // has to list gold first and diamonds second for the flights to start at the right items.
    Fly(0, kCoins, true);
    Fly(1, kDiamonds, false);
    for (const lf::Ref<EnergyAnimControler>& anim : eneryAnis)
        if (anim && transSecondCanvas) anim->GetTransform().SetParent(transSecondCanvas.Get(), true);
    OnClose();
}

void UINewBoyGiftPanel::Fly(size_t which, int count, bool gold) {
    const ResourceType type = gold ? ResourceType::Gold : ResourceType::Diamond;
    // Captures only the resource type and looks the menu up when it runs, so it still works after
    // this window has gone.
    auto refresh = [type] {
        if (UIMgr* menu = UIMgr::Instance()) GameHooks::Get().RefreshMenuResource(*menu, type);
    };
    EnergyAnimControler* anim = eneryAnis[which].Get();
    if (!anim || !prefabs[which] || !targetTrans[which] || which >= giftItems.size() || !giftItems[which]) {
        // Nothing can fly: the counter shows the new total at once.
        lf::Debug::LogWarning("UINewBoyGiftPanel: nothing to fly for item " + std::to_string(which));
        refresh();
        return;
    }
    // The counter refresh is handed to the animation instead of being called here, so the new
    // total is not shown ahead of the flight.
    anim->Create(
        refresh, [gold] { gold ? Helper::SoundTriggerGold() : Helper::SoundTriggerDia(); },
        &giftItems[which]->GetTransform(), count, prefabs[which].Get(), targetTrans[which].Get(), 1);
}

void UINewBoyGiftPanel::OnClose() {
    UIBase::OnClose();
    lf::Ref<UINewBoyGiftPanel> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // The object is switched off when the animation completes, or at once if none was started.
    lf::TweenHandle closing = Helper::UICloseAni(tranAni.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
