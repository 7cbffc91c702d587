/*
 * Builds in code the object trees of the two gift windows, their items and the two flying currency
 * icons. RegisterAll pairs each builder with a bundle and an asset name in AssetStore. The item
 * builders share BuildItem and the flyers share BuildFlyer, while each window is laid out on its
 * own. Items and windows get their own component after their children have been added. Child names
 * matter as much as positions, since TemplateParts finds parts by name.
 */
#include "monetisation/gifts/GiftTemplates.h"

#include "battle/hud/EnergyAnimControler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonNewBoyGift.h"
#include "monetisation/gifts/UIGiftBuyPanel.h"
#include "monetisation/gifts/UIGiftBuyProp.h"
#include "monetisation/gifts/UINewBoyGiftItem.h"
#include "monetisation/gifts/UINewBoyGiftPanel.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// An item of 150 x 190: the icon, the count at its lower right and, with a name, the name below.
GameObject* BuildItem(const char* name, bool withName) {
    // With withName false there is no txtName child at all, not an empty one, so code for such an
    // item must not count on it.
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({150, 190});
    Parts::Panel(root, {1, 1, 1, 0.15f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgIcon", {0, 15}, {120, 120});
    Parts::Label(root, "txtCount", {30, -40}, {100, 36}, 26, kInk)->SetAlignment(lf::TextAnchor::MiddleRight);
    if (withName) Parts::Label(root, "txtName", {0, -80}, {150, 32}, 22, kInk);
    return root;
}

GameObject* BuildGiftItem() {
    GameObject* root = BuildItem("uiGiftBuyItem", true);
    root->AddComponent<UIGiftBuyProp>();
    return root;
}

GameObject* BuildNewBoyItem() {
    GameObject* root = BuildItem("uiNewBoyGiftItem", false);
    root->AddComponent<UINewBoyGiftItem>();
    return root;
}

// A flying currency icon: child 0 the icon, child 1 its arrival flash.
GameObject* BuildFlyer(const char* name, lf::Color color) {
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({60, 60});
    // The order of this call and the next sets the child indices; the flash starts switched off.
    Parts::Picture(root, "icon", {0, 0}, {60, 60}, color);
    Parts::Child(root, "effect", {0, 0}, {60, 60})->SetActive(false);
    return root;
}

GameObject* BuildEmergencyGift() {
    GameObject* root = Parts::Root("FUIEmergencyBuy");
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "aniTrans", {0, 0}, {640, 620});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "txtTitle", {0, 250}, {520, 60}, 40, kInk);
    Parts::Label(body, "txtDes", {0, 180}, {560, 60}, 26, kInk);
    GameObject* row = Parts::Child(body, "transParent", {0, 10}, {600, 200});
    auto* layout = row->AddComponent<lf::HorizontalLayoutGroup>();
    // Three items of 150 with two gaps of 30 take 510 of the row's 600; a fourth would bring it to
    // 690.
    layout->SetSpacing(30);
    layout->SetChildAlignment(lf::TextAnchor::MiddleCenter);
    Parts::ButtonWith(body, "btnGet", {0, -220}, {300, 100}, kGreen, "txtPrice", 34);
    // Half the body is 320 by 310, so the button's centre lies 30 in from the right and top edges.
    // The offsets are plain numbers, and a new body size has to be carried over to them by hand.
    lf::Button* exit = Parts::ButtonWith(body, "btnExit", {290, 280}, {64, 64}, kRed, "txtExit", 32);
    Parts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UIGiftBuyPanel>();
    return root;
}

GameObject* BuildNewBoyGift() {
    GameObject* root = Parts::Root("UINewBoyGiftPanel");
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "tranAni", {0, 0}, {640, 700});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "txtTitle", {0, 300}, {520, 60}, 40, kInk);
    Parts::Label(body, "txtDes", {0, 230}, {560, 60}, 26, kInk);
    // Unlike the row in BuildEmergencyGift, this parent gets no layout group, so nothing here
    // arranges the items put under it.
    Parts::Child(body, "transParent", {0, 0}, {600, 340});
    lf::Button* get = Parts::ButtonWith(body, "btnGet", {0, -270}, {300, 100}, kGreen, "txtPrice", 34);
    get->GetGameObject().AddComponent<PurchaseButtonNewBoyGift>();
    lf::Button* exit = Parts::ButtonWith(body, "btnExit", {290, 320}, {64, 64}, kRed, "txtExit", 32);
    Parts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    // Both children get the same pair of curves, linear first and eased second, each running from
    // (0, 0) to (1, 1).
    for (const char* name : {"coinAni", "diaAni"})
        Parts::Child(body, name, {0, 0}, {1, 1})->AddComponent<EnergyAnimControler>()->CurveList = {
            lf::AnimationCurve::Linear(0, 0, 1, 1), lf::AnimationCurve::EaseInOut(0, 0, 1, 1)};
    root->AddComponent<UINewBoyGiftPanel>();
    return root;
}

}  // namespace

void GiftTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UIGiftBuyPanel::kItemBundle, UIGiftBuyPanel::kItemName, &BuildGiftItem);
    lf::AssetStore::RegisterTemplate(UINewBoyGiftPanel::kItemBundle, UINewBoyGiftPanel::kItemName,
                                     &BuildNewBoyItem);
    // BuildFlyer takes a name and a colour, so a lambda without captures wraps it into the
    // argument-free form the other builders have.
    lf::AssetStore::RegisterTemplate(UINewBoyGiftPanel::kFlyBundle, "UICoin",
                                     [] { return BuildFlyer("UICoin", kGold); });
    lf::AssetStore::RegisterTemplate(UINewBoyGiftPanel::kFlyBundle, "UIDia", [] {
        return BuildFlyer("UIDia", {0.55f, 0.8f, 0.95f, 1});
    });
    // For both windows the asset name given here is also the name the builder gives its root, so
    // the two have to be changed together.
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/FUIEmergencyBuy", "FUIEmergencyBuy", &BuildEmergencyGift);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UINewBoyGiftPanel", "UINewBoyGiftPanel", &BuildNewBoyGift);
}
