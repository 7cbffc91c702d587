/*
 * Builds the object trees of the prop shop window and of one of its rows in code, and hands both
 * builders to the asset store under a bundle and a name. The object names are a contract:
 * UIBuyProp::OnCreate and UIPorpBuy::FindParts look parts up by paths such as
 * "aniTrans/diamond/txtCurrDiamond", so an object renamed or moved here leaves the matching field
 * there empty.
 */
#include "monetisation/props/PropsTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/props/UIBuyProp.h"
#include "monetisation/props/UIPorpBuy.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// A row of 560 x 130: the prop's icon with its owned count, its name and pack size, the price button.
GameObject* BuildRow() {
    GameObject* root = GameObject::CreateTemplate("PropBuy", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({560, 130});
    Parts::Panel(root, {1, 1, 1, 0.3f});
    Parts::Picture(root, "imgIcon", {-210, 0}, {100, 100});
    // The count sits in a holder of its own because a purchase scales the text's parent, which
    // would otherwise be the whole row.
    GameObject* count = Parts::Child(root, "countBack", {-170, -40}, {60, 36});
    Parts::Label(count, "txtCount", {0, 0}, {60, 36}, 24, kInk);
    Parts::Label(root, "txtName", {-40, 25}, {220, 40}, 28, kInk);
    Parts::Label(root, "txtSellCount", {-40, -25}, {220, 36}, 24, kInk);
    lf::Button* buy = Parts::ButtonWith(root, "btnBuy", {180, 0}, {180, 80}, kGreen, "txtPrice", 28);
    Parts::Picture(&buy->GetGameObject(), "imgResource", {-60, 0}, {40, 40}, {0.55f, 0.8f, 0.95f, 1});
    root->AddComponent<UIPorpBuy>();
    return root;
}

GameObject* BuildWindow() {
    GameObject* root = Parts::Root("UIBuyProp");
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "aniTrans", {0, 0}, {640, 760});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "txtGetMoreProp", {0, 330}, {520, 60}, 38, kInk);
    GameObject* diamond = Parts::Child(body, "diamond", {0, 260}, {240, 50});
    Parts::Picture(diamond, "imgDiamond", {-80, 0}, {44, 44}, {0.55f, 0.8f, 0.95f, 1});
    Parts::Label(diamond, "txtCurrDiamond", {30, 0}, {160, 50}, 30, kInk);
    GameObject* rows = Parts::Child(body, "mTransParent", {0, -60}, {580, 520});
    auto* layout = rows->AddComponent<lf::VerticalLayoutGroup>();
    // With rows 130 high, three take 3 * 130 + 2 * 20 = 430 of the 520 available; a fourth would
    // need 580.
    layout->SetSpacing(20);
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    lf::Button* close = Parts::ButtonWith(body, "btnClose", {290, 350}, {64, 64}, kRed, "txtClose", 32);
    // UIBuyProp sets no text on this label, so it gets its fixed one here.
    Parts::Find<lf::Text>(close->GetTransform(), "txtClose")->SetText("X");
    root->AddComponent<UIBuyProp>();
    return root;
}

}  // namespace

void PropsTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIGame", "PropBuy", &BuildRow);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIBuyProp", "UIBuyProp", &BuildWindow);
}
