/*
 * Builds the shop's page, rows and windows as object trees in code and registers the builders by
 * bundle and name. The small helpers make the repeated shapes, the section functions combine them,
 * and BuildPage hangs the sections in one scrolling column. Child names are the link to the
 * components, which look their parts up by name, so renaming a child here means changing its
 * lookup too. Children are made before the section or row component that searches for them.
 */
#include "monetisation/shop/ShopTemplates.h"

#include <string>

#include "battle/hud/EnergyAnimControler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/UIShop.h"
#include "monetisation/ads/ADButtonParts.h"
#include "monetisation/ads/LeftBoxADButton.h"
#include "monetisation/ads/ShopFreeDiamondADButton.h"
#include "monetisation/buttons/PurchaseButtonBuySkinShop.h"
#include "monetisation/buttons/PurchaseButtonDiamond.h"
#include "monetisation/buttons/PurchaseButtonSkinPack.h"
#include "monetisation/chests/AwardGridWindows.h"
#include "monetisation/shop/DiaToGoldItem.h"
#include "monetisation/shop/MoneyItem.h"
#include "monetisation/shop/ShopBoxLeft.h"
#include "monetisation/shop/ShopBoxRight.h"
#include "monetisation/shop/ShopFreeDiamond.h"
#include "monetisation/shop/ShopSections.h"
#include "monetisation/shop/SkinItem.h"
#include "monetisation/shop/UIShopNormalDetail.h"
#include "monetisation/shop/UISkinPack.h"
#include "monetisation/shop/UISpSell.h"
#include "monetisation/shop/UISpSellProp.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr float kWidth = 720;

// A store button with its price text; the component finds them when its holder wakes.
template <class T>
T* StoreButton(GameObject* parent, const std::string& name, lf::Vector2 position, lf::Vector2 size) {
    lf::Button* button = Parts::ButtonWith(parent, name, position, size, kGreen, "txtPrice", 28);
    return button->GetGameObject().AddComponent<T>();
}

// A section of the page: full width, hung from the content's top edge by its top centre.
GameObject* Section(GameObject* content, const std::string& name, float height, lf::Color colour) {
    GameObject* go = Parts::Child(content, name, {0, 0}, {kWidth, height});
    lf::RectTransform* rect = Parts::Rect(go);
    // Both anchors are the content's top left corner while the pivot is the section's top centre.
    // A section therefore needs x = 360, half of kWidth, to fill the content from edge to edge.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 1});
    Parts::Panel(go, colour);
    return go;
}

GameObject* Grid(GameObject* parent, const std::string& name, lf::Vector2 position, lf::Vector2 size,
                 lf::Vector2 cell, int columns) {
    GameObject* go = Parts::Child(parent, name, position, size);
    auto* layout = go->AddComponent<lf::GridLayoutGroup>();
    layout->SetCellSize(cell);
    layout->SetSpacing({16, 16});
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    // The column count is fixed, so the width does not decide where a row breaks: four cells of
    // 160 with three gaps of 16 take 688 in a grid 680 wide and still form one row.
    layout->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(columns);
    return go;
}

// An award icon of 120 x 120 as the reward icons are made.
void AwardIcon(GameObject* go) {
    // At an alpha of 0.01 the panel is practically invisible, yet it gives the button a surface
    // over the whole icon.
    Parts::Panel(go, {1, 1, 1, 0.01f});
    go->AddComponent<lf::Button>();
    Parts::Picture(go, "imgOutLine", {0, 0}, {120, 120});
    Parts::Picture(go, "imgIcon", {0, 0}, {90, 90});
    Parts::Label(go, "txtCount", {30, -42}, {70, 32}, 24)->SetAlignment(lf::TextAnchor::MiddleRight);
}

void FreeDiamondSection(GameObject* content) {
    GameObject* s = Section(content, "ShopFreeDiamond", 240, {0.85f, 0.93f, 1, 1});
    Parts::Label(s, "txtTitle", {0, 90}, {600, 48}, 34, kInk);
    Parts::Picture(s, "imgDiamond", {-220, -20}, {110, 110}, {0.55f, 0.8f, 0.95f, 1});
    Parts::Label(s, "txtADForDia", {-80, -20}, {160, 48}, 34, kInk);
    Parts::Label(s, "txtWatchAD", {180, 60}, {260, 36}, 24, kInk);
    ADButtonParts::Common<ShopFreeDiamondADButton>(s, "shopADForDiamond", {180, -30});
    s->AddComponent<ShopFreeDiamond>();
}

void SkinPackSection(GameObject* content) {
    GameObject* s = Section(content, "UISkinPack", 300, {0.98f, 0.88f, 0.9f, 1});
    Parts::Label(s, "txtTitle", {0, 110}, {600, 48}, 34, kInk);
    Parts::Label(s, "txtDes", {-80, 10}, {480, 110}, 24, kInk);
    StoreButton<PurchaseButtonSkinPack>(s, "btnSkinPack", {200, -90}, {240, 90});
    Parts::ButtonWith(s, "btnSkinDes", {-200, -90}, {200, 80}, kOrange, "txtSkinDes", 26)
        ->GetGameObject()
        .GetTransform();
    s->AddComponent<UISkinPack>();
}

void ChestRow(GameObject* content) {
    GameObject* row = Section(content, "BoxRow", 420, {0.96f, 0.92f, 0.82f, 1});
    // The two chest columns are 350 wide with centres at -180 and 180, so they span -355 to -5 and
    // 5 to 355: a gap of 10 between them and 5 at either edge of the 720 row.
    GameObject* left = Parts::Child(row, "ShopBoxLeft", {-180, -210}, {350, 400});
    Parts::Label(left, "txtTitle", {0, 170}, {320, 44}, 30, kInk);
    Parts::Picture(left, "imgBox", {0, 60}, {160, 140}, {0.75f, 0.75f, 0.8f, 1});
    lf::Button* ad = Parts::ButtonWith(left, "btnAd", {0, -160}, {200, 60}, kOrange);
    ad->GetGameObject().SetActive(false);
    Parts::ButtonWith(left, "btnFree", {0, -80}, {260, 90}, kGreen, "txtFreeBox", 28);
    // This button has the same centre as btnFree, {0, -80}, so the two overlap if both are active.
    ADButtonParts::Common<LeftBoxADButton>(left, "btnLeftBox", {0, -80});
    Parts::ButtonWith(left, "btnPreview", {130, 170}, {60, 60}, kOrange, "txtPreview", 28);
    left->AddComponent<ShopBoxLeft>();

    GameObject* right = Parts::Child(row, "ShopBoxRight", {180, -210}, {350, 400});
    Parts::Label(right, "txtTitle", {0, 170}, {320, 44}, 30, kInk);
    Parts::Picture(right, "imgBox", {0, 60}, {160, 140}, {0.55f, 0.8f, 0.95f, 1});
    Parts::Label(right, "txtCountDown", {0, -20}, {320, 40}, 24, kInk);
    lf::Button* chest = Parts::ButtonWith(right, "btnChest", {0, -100}, {260, 90}, kGreen);
    Parts::Picture(&chest->GetGameObject(), "Image", {-70, 0}, {56, 56});
    Parts::Label(&chest->GetGameObject(), "txtDiamond", {40, 0}, {140, 60}, 30);
    // Again on the same spot and of the same size as btnChest; the free and the paid button are
    // alternatives for one place.
    Parts::ButtonWith(right, "btnFree", {0, -100}, {260, 90}, kGreen, "txtFreeGet", 28);
    Parts::ButtonWith(right, "btnAdvancePreview", {130, 170}, {60, 60}, kOrange, "txtPreview", 28);
    right->AddComponent<ShopBoxRight>();
}

void SaleSection(GameObject* content) {
    GameObject* s = Section(content, "UISpSell", 640, {1, 0.95f, 0.85f, 1});
    Parts::Label(s, "txtSpSell", {-180, 280}, {320, 48}, 34, kInk);
    Parts::Label(s, "txtFresh", {80, 280}, {180, 44}, 30, kInk);
    Parts::Label(s, "txtCountZero", {0, -290}, {600, 36}, 22, kInk);
    Parts::ButtonWith(s, "btnSpSellCool", {260, 280}, {160, 70}, kOrange, "txtReduceTime", 24);
    // Left empty here; the sale's cell is a template of its own, made by BuildSaleCell.
    Parts::Child(s, "transSpSellParent", {0, 0}, {660, 560});
    s->AddComponent<UISpSell>();
}

void ListSection(GameObject* content, const char* name, const char* parentName, float height, int columns,
                 lf::Vector2 cell) {
    GameObject* s = Section(content, name, height, {0.92f, 0.96f, 0.88f, 1});
    // Offsets run from the section's centre. At height 360 the title is centred at 180 - 36 = 144
    // and covers 120 to 168. The grid below is 270 high around -30, so it covers -165 to 105,
    // which leaves 15 under the title and 15 above the bottom edge. At height 700 the same two
    // gaps of 15 result.
    Parts::Label(s, "txtDiamond", {0, height / 2 - 36}, {600, 48}, 34, kInk);
    Grid(s, parentName, {0, -30}, {680, height - 90}, cell, columns);
}

GameObject* BuildPage() {
    GameObject* root = Parts::Root(UIShop::kTemplate);
    GameObject* area = Parts::Stretched(root, "itemParent");
    area->AddComponent<lf::Mask>();
    // The content starts with no height and the sections keep position 0 in this builder; stacking
    // them and giving the content its height is left to the page.
    GameObject* content = Parts::Child(area, "content", {0, 0}, {kWidth, 0});
    lf::RectTransform* rect = Parts::Rect(content);
    // Anchor and pivot are both the top centre, so the content's top edge stays in place when its
    // height changes and it grows downwards.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    auto* scroll = area->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(Parts::Rect(area));
    // The page scrolls vertically only, and Clamped stops it at its ends instead of letting it be
    // pulled past them.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(lf::ScrollRect::MovementType::Clamped);

    // The sections top to bottom, in the order the page stacks them.
    FreeDiamondSection(content);
    SkinPackSection(content);
    ChestRow(content);
    SaleSection(content);
    {
        // The measures are those ListSection gives for a height of 360, but the title child is
        // txtTitle here, where ListSection makes a txtDiamond.
        GameObject* s = Section(content, "UIShopDiamondToGold", 360, {0.99f, 0.94f, 0.75f, 1});
        Parts::Label(s, "txtTitle", {0, 144}, {600, 48}, 34, kInk);
        Grid(s, "transParent", {0, -30}, {680, 270}, {160, 250}, 4);
        s->AddComponent<UIShopDiamondToGold>();
    }
    ListSection(content, "UIShopMoneyToDiamond", "transMoneyItemParent", 360, 4, {160, 250});
    // ListSection returns nothing and adds no section component, so the section is found again by
    // name. The name must equal the one passed just above, because the result of Find is used
    // without a test.
    content->GetTransform()
        .Find("UIShopMoneyToDiamond")
        ->GetGameObject()
        .AddComponent<UIShopMoneyToDiamond>();
    ListSection(content, "UIShopMoneyToSkin", "transMoneyToSkinParent", 700, 3, {210, 290});
    content->GetTransform().Find("UIShopMoneyToSkin")->GetGameObject().AddComponent<UIShopMoneyToSkin>();

    // Sibling order matters for layers that cover the page: the flights come after the scroll area
    // and the lock after both, so the lock's shade lies over the sections.
    GameObject* flights = Parts::Stretched(root, "eneryAni");
    flights->AddComponent<EnergyAnimControler>()->CurveList = {lf::AnimationCurve::Linear(0, 0, 1, 1),
                                                               lf::AnimationCurve::EaseInOut(0, 0, 1, 1)};
    GameObject* lock = Parts::Stretched(root, "objLock");
    Parts::Panel(lock, kShade);
    Parts::Label(lock, "txtUnOpen", {0, 0}, {600, 60}, 36);
    Parts::Label(root, "txtGold", {0, 600}, {300, 40}, 26, kInk)->GetGameObject().SetActive(false);
    root->AddComponent<UIShop>();
    return root;
}

// The name is a parameter, so the same row can be registered under more than one template name.
GameObject* BuildMoneyItem(const char* name) {
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    // Equal to the 160 x 250 cell that BuildPage gives the grid of this list; change the two
    // together. The children are placed for this size too: the button, 60 high around -95, ends at
    // -125, exactly the lower edge.
    Parts::Rect(root)->SetSizeDelta({160, 250});
    Parts::Panel(root, kPanel);
    Parts::Picture(root, "imgIcon", {0, 40}, {120, 120}, {0.55f, 0.8f, 0.95f, 1});
    Parts::Label(root, "txtCount", {0, -40}, {150, 40}, 28, kInk);
    StoreButton<PurchaseButtonDiamond>(root, "buttonDiamond", {0, -95}, {150, 60});
    root->AddComponent<MoneyItem>();
    return root;
}

GameObject* BuildDiaToGoldItem() {
    GameObject* root = GameObject::CreateTemplate("DiaToGoldItem", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({160, 250});
    Parts::Panel(root, kPanel);
    Parts::Picture(root, "imgIcon", {0, 40}, {120, 120}, kGold);
    Parts::Label(root, "txtGetGold", {0, -40}, {150, 40}, 28, kInk);
    // The price text is a child of the button instead of the row, so it moves and hides with the
    // button.
    lf::Button* buy = Parts::ButtonWith(root, "btnSelf", {0, -95}, {150, 60}, kGreen);
    Parts::Label(&buy->GetGameObject(), "txtConsumeDia", {0, 0}, {140, 56}, 28);
    root->AddComponent<DiaToGoldItem>();
    return root;
}

GameObject* BuildSkinRow() {
    GameObject* root = GameObject::CreateTemplate("MoneyToSkinItem", new lf::RectTransform());
    // Matches the 210 x 290 cell of the skin list. Three of them with two gaps of 16 take 662 of
    // the grid's 680.
    Parts::Rect(root)->SetSizeDelta({210, 290});
    Parts::Panel(root, kPanel);
    AwardIcon(Parts::Child(root, "uiCommonProp", {0, 50}, {120, 120}));
    // Added to the child once AwardIcon has made the frame, icon and count, so they exist when the
    // component searches for them.
    Parts::Rect(root)->Find("uiCommonProp")->GetGameObject().AddComponent<UICommonProp>();
    Parts::Label(root, "txtSkinName", {0, -40}, {200, 40}, 24, kInk);
    StoreButton<PurchaseButtonBuySkinShop>(root, "purchaseSkin", {0, -105}, {180, 60});
    root->AddComponent<SkinItem>();
    return root;
}

GameObject* BuildSaleCell() {
    GameObject* root = GameObject::CreateTemplate(UISpSell::kCellTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({180, 260});
    Parts::Panel(root, kPanel);
    // The icon's own button under its frame, icon and count, all found by the award icon at the root.
    Parts::ButtonWith(root, "btnSelf", {0, 50}, {120, 120}, {1, 1, 1, 0.01f});
    // The icon's parts are direct children of the cell here, not of a uiCommonProp child, so
    // AwardIcon is not used. Its layout is repeated 50 higher: the count sits at 50 - 42 = 8 where
    // AwardIcon has -42.
    Parts::Picture(root, "imgOutLine", {0, 50}, {120, 120});
    Parts::Picture(root, "imgIcon", {0, 50}, {90, 90});
    Parts::Label(root, "txtCount", {30, 8}, {70, 32}, 24)->SetAlignment(lf::TextAnchor::MiddleRight);
    Parts::Label(root, "txtSellPropName", {0, -30}, {170, 36}, 22, kInk);
    GameObject* off = Parts::Child(root, "imgOffBg", {60, 110}, {70, 36});
    Parts::Panel(off, kRed);
    Parts::Label(off, "txtOff", {0, 0}, {70, 36}, 20);
    lf::Button* buy = Parts::ButtonWith(root, "btnGetProp", {0, -95}, {170, 60}, kGreen);
    Parts::Picture(&buy->GetGameObject(), "imgResource", {-55, 0}, {44, 44});
    lf::Text* price = Parts::Label(&buy->GetGameObject(), "txtPrice", {20, 0}, {110, 56}, 26);
    price->GetGameObject().AddComponent<lf::Outline>();
    root->AddComponent<UISpSellProp>();
    return root;
}

// A fly icon: child 0 the icon, child 1 its arrival flash.
GameObject* BuildFlyIcon(const char* name, lf::Color colour) {
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({60, 60});
    Parts::Picture(root, "icon", {0, 0}, {60, 60}, colour);
    // Made second because creation order sets the child index; a child added before it would shift
    // the numbers. The flash starts hidden.
    Parts::Picture(root, "arrive", {0, 0}, {80, 80}, {1, 1, 1, 0.6f})->GetGameObject().SetActive(false);
    return root;
}

GameObject* BuildNormalDetail() {
    GameObject* root = Parts::Root("UIShopNormalDetail");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {660, 760});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtTitle", {0, 330}, {520, 60}, 38, kInk);
    // Four cells of 120 with three gaps of 16 take 528 of the 600 width, and the rows are not made
    // here.
    Grid(bg, "grid", {0, -20}, {600, 620}, {120, 170}, 4);
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {290, 340}, {64, 64}, kRed, "txtExit", 32);
    // The label is a plain sign, the same in every language, so it is written into the template
    // and needs no text key.
    TemplateParts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UIShopNormalDetail>();
    return root;
}

}  // namespace

// Shared by the holders of store buttons, which pass on whatever their lookup returned, hence the
// test for null. Only empty fields are filled, so parts already set are kept and repeated calls
// change nothing. The button component must sit on the same object as its lf::Button, as
// StoreButton arranges.
void ShopTemplates::FindPurchaseParts(PurchaseButtonBase* button) {
    if (!button) return;
    if (!button->btnUnlock) button->btnUnlock = button->GetGameObject().GetComponent<lf::Button>();
    if (!button->txtPrice)
        button->txtPrice = TemplateParts::Find<lf::Text>(button->GetTransform(), "txtPrice");
}

void ShopTemplates::RegisterAll() {
    // What is registered is the builder function, not a finished object. Bundle and name together
    // are the key: UIShopMoneyToSkin::Create loads "MoneyToSkinItem" from kBundle, so a change to
    // either must be made on both sides.
    lf::AssetStore::RegisterTemplate(kBundle, UIShop::kTemplate, &BuildPage);
    // Builders that take arguments are wrapped in a lambda that fixes them, so they have the same
    // empty parameter list as the builders passed by address.
    lf::AssetStore::RegisterTemplate(kBundle, "moneyItem", [] { return BuildMoneyItem("moneyItem"); });
    lf::AssetStore::RegisterTemplate(kBundle, "DiaToGoldItem", &BuildDiaToGoldItem);
    lf::AssetStore::RegisterTemplate(kBundle, "MoneyToSkinItem", &BuildSkinRow);
    lf::AssetStore::RegisterTemplate(kBundle, UISpSell::kCellTemplate, &BuildSaleCell);
    lf::AssetStore::RegisterTemplate(kBundle, "UICoin", [] { return BuildFlyIcon("UICoin", kGold); });
    lf::AssetStore::RegisterTemplate(kBundle, "UIDia", [] {
        return BuildFlyIcon("UIDia", {0.55f, 0.8f, 0.95f, 1});
    });
    // The details window is registered under a bundle path of its own, so loading it through
    // kBundle would not match.
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIShopNormalDetail", "UIShopNormalDetail",
                                     &BuildNormalDetail);
}
