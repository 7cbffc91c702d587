/*
 * Runs the shop page: finds its sections, builds them once, stacks the shown ones and animates
 * scrolling and flying rewards. OnCreate must come before Init, because it finds the parts and
 * makes the rows that Init then fills with callbacks. Sections report a gain through those
 * callbacks, which end in Fly and refresh the menu's counter. SetContent lays the page out after
 * the first build and again whenever a skin is unlocked.
 */
#include "monetisation/UIShop.h"

#include "battle/hud/EnergyAnimControler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/MsgName.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/shop/ShopBoxLeft.h"
#include "monetisation/shop/ShopBoxRight.h"
#include "monetisation/shop/ShopFreeDiamond.h"
#include "monetisation/shop/ShopSections.h"
#include "monetisation/shop/UISkinPack.h"
#include "monetisation/shop/UISpSell.h"

namespace {

// Both paths start below the "Canvas" object and lead outside this page, into the main panel.
constexpr const char* kGoldIcon = "UIMainPanel/TopPin/UIResources/btnGetGold/imgCoin";
constexpr const char* kDiamondIcon = "UIMainPanel/TopPin/UIResources/btnGetDiamond/imgDiamond";
// Used for centring the sections, and as the base width when the screen fit component gives none.
constexpr float kReferenceWidth = 720;

// Decides whether the chest row and the special sale take part in the page.
bool TalentOpen() {
    return Helper::CheckSystemUnlock(GameSystem::Talent);
}

}  // namespace

void UIShop::OnCreate() {
    instance = this;
    UIBase::OnCreate();
    // Has to precede the texts and the Create calls below, which all work on the refs it fills.
    FindParts();
    RVLocalization::GetText(txtGold.Get(), "UI_UIShopText_GOLD", false, false);
    RVLocalization::GetText(txtUnOpen.Get(), "UI_UIShopText_UNOPEN", false, false);
    // Without a canvas the targets stay empty, and Fly then updates the counters without an
    // animation.
    if (lf::GameObject* canvas = lf::GameObject::Find("Canvas")) {
        targetTrans[0] = canvas->GetTransform().Find(kGoldIcon);
        targetTrans[1] = canvas->GetTransform().Find(kDiamondIcon);
    }
    // Index 0 is gold and 1 diamonds, here and in targetTrans; Fly uses one number for both
    // arrays.
    prefabs[0] = ABOperation::Load<lf::GameObject>("UICoin", kBundle);
    prefabs[1] = ABOperation::Load<lf::GameObject>("UIDia", kBundle);
    if (contentRect) contentRect->SetAnchoredPosition({0, 0});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::SkinUnlock, {this, &UIShop::OnSkinUnlock});
    registered_ = true;
    // The sections' rows are made before the page is first shown.
    if (UIShopDiamondToGold* s = uiShopDiamondToGold.Get()) s->Create();
    if (UIShopMoneyToDiamond* s = uiShopMoneyToDiamond.Get()) s->Create();
    if (UIShopMoneyToSkin* s = uiShopMoneyToSkin.Get()) s->Create();
}

// Fills only the refs that are still empty, so parts already assigned are kept and a second call
// does no harm. A part that is not found stays empty, which is why its users test it.
void UIShop::FindParts() {
    lf::Transform& root = GetTransform();
    if (!itemParent) itemParent = TemplateParts::Find<lf::RectTransform>(root, "itemParent");
    if (!contentRect) contentRect = TemplateParts::Find<lf::RectTransform>(root, "itemParent/content");
    const std::string sections = "itemParent/content/";
    if (!shopFreeDiamond)
        shopFreeDiamond = TemplateParts::Find<ShopFreeDiamond>(root, sections + "ShopFreeDiamond");
    if (!shopSkinPack) shopSkinPack = TemplateParts::Find<UISkinPack>(root, sections + "UISkinPack");
    if (!shopBoxLeft) shopBoxLeft = TemplateParts::Find<ShopBoxLeft>(root, sections + "BoxRow/ShopBoxLeft");
    if (!shopBoxRight)
        shopBoxRight = TemplateParts::Find<ShopBoxRight>(root, sections + "BoxRow/ShopBoxRight");
    if (!uiSpSell) uiSpSell = TemplateParts::Find<UISpSell>(root, sections + "UISpSell");
    if (!uiShopDiamondToGold)
        uiShopDiamondToGold =
            TemplateParts::Find<UIShopDiamondToGold>(root, sections + "UIShopDiamondToGold");
    if (!uiShopMoneyToDiamond)
        uiShopMoneyToDiamond =
            TemplateParts::Find<UIShopMoneyToDiamond>(root, sections + "UIShopMoneyToDiamond");
    if (!uiShopMoneyToSkin)
        uiShopMoneyToSkin = TemplateParts::Find<UIShopMoneyToSkin>(root, sections + "UIShopMoneyToSkin");
    if (!eneryAni) eneryAni = TemplateParts::Find<EnergyAnimControler>(root, "eneryAni");
    if (!objLock) objLock = TemplateParts::FindObject(root, "objLock");
    if (!txtGold) txtGold = TemplateParts::Find<lf::Text>(root, "txtGold");
    if (!txtUnOpen) txtUnOpen = TemplateParts::Find<lf::Text>(root, "objLock/txtUnOpen");
}

void UIShop::OnDestroy() {
    // The flag keeps a page that never got through OnCreate from unregistering a receiver it did
    // not register.
    if (registered_) QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::SkinUnlock);
    registered_ = false;
    // Cleared only if it still names this page, so destroying an old page cannot drop a newer one
    // that has taken its place.
    if (instance.Get() == this) instance = nullptr;
    UIBase::OnDestroy();
}

// The first call wires and lays out the sections; later ones stop after the video offers have been
// reported. The base and the lock object are handled on every call.
void UIShop::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (objLock) objLock->SetActive(false);
    const bool talentOpen = TalentOpen();
    if (isInit) {
        if (ShopFreeDiamond* s = shopFreeDiamond.Get()) s->ShowADPointer();
        if (talentOpen) {
            if (ShopBoxLeft* s = shopBoxLeft.Get()) s->ShowADPointer();
            if (UISpSell* s = uiSpSell.Get()) s->ShowADPointer();
        }
        return;
    }
    // Asks the SDK to check for a video only when it reports none.
    if (SDKInterface* sdk = SDKInterface::Instance(); sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    // The callbacks hold a ref and test it before use, instead of relying on a bare `this`.
    lf::Ref<UIShop> self = this;
    auto gold = [self](lf::Transform* from) {
        if (self) self->SetGoldAni(from);
    };
    auto diamonds = [self](lf::Transform* from) {
        if (self) self->SetDiamondAni(from);
    };
    if (ShopFreeDiamond* s = shopFreeDiamond.Get()) s->Init(diamonds);
    if (UISkinPack* s = shopSkinPack.Get()) s->Init();
    if (ShopBoxLeft* left = shopBoxLeft.Get()) {
        // Switches the parent row, which holds both chest boxes, so the left and right box appear
        // or vanish together and the row leaves no gap.
        if (lf::Transform* row = left->GetTransform().Parent()) row->GetGameObject().SetActive(talentOpen);
    }
    if (UISpSell* sale = uiSpSell.Get()) sale->GetGameObject().SetActive(talentOpen);
    if (talentOpen) {
        if (ShopBoxLeft* s = shopBoxLeft.Get()) s->Init();
        if (ShopBoxRight* s = shopBoxRight.Get()) s->Init();
        if (UISpSell* s = uiSpSell.Get()) s->Init();
    }
    if (UIShopDiamondToGold* s = uiShopDiamondToGold.Get()) s->Init(gold);
    if (UIShopMoneyToDiamond* s = uiShopMoneyToDiamond.Get()) s->Init(diamonds);
    if (UIShopMoneyToSkin* s = uiShopMoneyToSkin.Get()) s->Init();
    // Comes after the switching above, because only active sections count towards the height and
    // the positions.
    SetContent();
    isInit = true;
}

// Hides first, then measures, then places, so a section hidden in this call already takes no room.
// Sections are only ever hidden here, not shown again.
void UIShop::SetContent() {
    if (UIShopMoneyToSkin* s = uiShopMoneyToSkin.Get(); s && Helper::CheckHaveAllPurchaseSkin())
        s->GetGameObject().SetActive(false);
    if (UISkinPack* s = shopSkinPack.Get(); s && Helper::CheckAllHeroAndPurchaseSkin())
        s->GetGameObject().SetActive(false);
    lf::RectTransform* content = contentRect.Get();
    if (!content) return;
    float height = 0;
    // Only direct children count, so the chest row is one block. Their own active flag is read, so
    // the layout does not depend on whether the page itself is visible.
    for (lf::Transform* child : content->Children())
        if (auto* rect = dynamic_cast<lf::RectTransform*>(child); rect && child->GetGameObject().ActiveSelf())
            height += rect->SizeDelta().y;
    // The width is kept; the height becomes the exact sum of the shown sections, with no spacing.
    content->SetSizeDelta({content->SizeDelta().x, height});
    float above = 0;
    for (lf::Transform* child : content->Children()) {
        auto* rect = dynamic_cast<lf::RectTransform*>(child);
        if (!rect || !child->GetGameObject().ActiveSelf()) continue;
        // `above` is the height already used. With shown heights of 300 and 400 the sections land
        // at y 0 and -300, and the content is 700 high.
        rect->SetAnchoredPosition({kReferenceWidth / 2, -above});
        above += rect->SizeDelta().y;
    }
}

void UIShop::OnSkinUnlock(const QMsgDispatcher::ParamList&) {
    SetContent();
}

// On a 720 x 1280 screen with base width 720 the bracket is 1280 - 330 = 950, so a visible area
// 1100 high gives 150.
float UIShop::GetDiamondEndPos() const {
    const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    const float baseWidth = fit && fit->baseWidth > 0 ? fit->baseWidth : kReferenceWidth;
    const float area = itemParent ? itemParent->GetRect().height : 0;
    const int width = lf::Screen::Width();
    // A width of 0 gives ratio 0 instead of a division by zero.
    const float ratio = width > 0 ? static_cast<float>(lf::Screen::Height()) / static_cast<float>(width) : 0;
    return area - (ratio * baseWidth - 330);
}

// Gold and diamonds share one scroll target.
void UIShop::OnGetGoldClick() {
    OnGetDiamondClick();
}

void UIShop::OnGetDiamondClick() {
    if (!contentRect) return;
    // Stops a scroll still under way; otherwise two tweens would move the same content at once.
    scrolling.Kill();
    scrolling = lf::UiTweens::AnchorPosTo(contentRect.Get(), {0, GetDiamondEndPos()}, kScrollSeconds);
}

void UIShop::OnGetSkinPackClick() {
    if (!contentRect) return;
    scrolling.Kill();
    scrolling = lf::UiTweens::AnchorPosTo(contentRect.Get(), {0, 0}, kScrollSeconds);
}

// The first argument is the index of the gold entries in prefabs and targetTrans, the last the
// count for the flight.
void UIShop::SetGoldAni(lf::Transform* from) {
    Fly(0, from, 6);
}

void UIShop::SetDiamondAni(lf::Transform* from) {
    Fly(1, from, 5);
}

// `kind` must be 0 or 1, as it indexes both arrays unchecked.
void UIShop::Fly(int kind, lf::Transform* from, int count) {
    const ResourceType type = kind == 0 ? ResourceType::Gold : ResourceType::Diamond;
    // Captures only the resource type and looks up the menu when it runs, so it does not depend on
    // this page still existing.
    auto refresh = [type] {
        if (UIMgr* menu = UIMgr::Instance()) GameHooks::Get().RefreshMenuResource(*menu, type);
    };
    lf::Transform* target = targetTrans[static_cast<size_t>(kind)].Get();
    lf::GameObject* icon = prefabs[static_cast<size_t>(kind)].Get();
    EnergyAnimControler* flight = eneryAni.Get();
    // All three are needed for a flight; `from` is not tested and goes on to Create as given.
    if (!flight || !target || !icon) {
        // Nothing can fly (no counters on the screen): the counter shows the new total at once.
        refresh();
        return;
    }
    // Picks the gold or diamond sound by kind; it is handed to the flight and so stays silent when
    // nothing flies.
    auto arrival = [kind] { kind == 0 ? Helper::SoundTriggerGold() : Helper::SoundTriggerDia(); };
    flight->Create(refresh, arrival, from, count, icon, target, 1);
}
