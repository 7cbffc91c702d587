/*
 * Builds the farm's windows and their repeated parts in code and hands the builders to the asset
 * store. Each builder makes a root object, hangs panels, pictures, labels and buttons under it by
 * name, and returns the root. Where a template has a farm component, that component is added last,
 * when the named children already exist. Pieces that depend on a state, such as the lock cover,
 * are built too but start hidden. Each template name comes from a constant of the component's
 * class, used both for the root and for the registration, so the two stay equal.
 */
#include "features/farm/FarmTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/farm/UIBtnConsume.h"
#include "features/farm/UIFarm.h"
#include "features/farm/UIFarmItem.h"
#include "features/farm/UIFarmTower.h"
#include "foundation/windows/TemplateParts.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// Shared by the slot's face, the track of the progress bar and the board's background, so a change
// shows in all three.
constexpr lf::Color kBar = {0.85f, 0.8f, 0.7f, 1};
constexpr lf::Color kLock = {0.3f, 0.3f, 0.3f, 0.9f};

// A slot is a button as a whole: the panel and the button sit on the root, and the picture and
// text are plain children.
GameObject* BuildSlot() {
    GameObject* root = GameObject::CreateTemplate(UIBtnConsume::kTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({140, 140});
    Parts::Panel(root, kBar);
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "img", {0, 10}, {80, 80});
    Parts::Label(root, "txt", {0, -55}, {140, 30}, 22, kInk);
    root->AddComponent<UIBtnConsume>();
    return root;
}

// One task row. Its 660 units of width leave 20 spare in the board's list of 680.
GameObject* BuildRow() {
    GameObject* root = GameObject::CreateTemplate(UIFarmItem::kTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({660, 180});
    Parts::Panel(root, kPanel);
    Parts::Label(root, "txtTask", {-130, 62}, {360, 40}, 28, kInk);
    GameObject* bar = Parts::Child(root, "bar", {-130, 30}, {360, 18});
    Parts::Panel(bar, kBar);
    // Same size as its parent bar, so a fill of 1 covers the track exactly and a fill of 0.25
    // covers 90 of the 360 units.
    lf::Image* fg = Parts::Picture(bar, "imgFg", {0, 0}, {360, 18}, kGreen);
    // The bar shows the share of the running time gone, filled from the left.
    fg->SetType(lf::Image::Type::Filled);
    fg->SetFillMethod(lf::Image::FillMethod::Horizontal);
    // A fresh row starts with an empty bar.
    fg->SetFillAmount(0);
    GameObject* slots = Parts::Child(root, "ConsumeParent", {-130, -40}, {600, 140});
    // Slots keep their own size of 140 and are shrunk here through the parent. Four of them with
    // three gaps take 4 * 140 + 3 * 10 = 590 of the 600 units, which at 0.6 shows as 354, within
    // the width of the bar above.
    slots->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    auto* layout = slots->AddComponent<lf::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(lf::TextAnchor::MiddleLeft);
    Parts::Label(root, "txtPrize", {120, 62}, {160, 36}, 24, kInk);
    Parts::Child(root, "AwardsParent", {150, -10}, {200, 100});
    Parts::Label(root, "txtAwardNum", {150, -65}, {160, 30}, 20, kInk);
    Parts::Label(root, "txtStart", {260, 62}, {120, 30}, 20, kInk);
    lf::Button* start =
        Parts::ButtonWith(root, "btnStart", {260, -15}, {120, 100}, kOrange, "txtButtonName", 26);
    // Relies on ButtonWith having made a caption child under this very name: the result of Find is
    // used at once, without a null test.
    start->GetTransform().Find("txtButtonName")->GetGameObject().AddComponent<lf::Outline>();
    // Child of the start button, not of the row, so it is shown and hidden together with that
    // button.
    Parts::Label(&start->GetGameObject(), "txtConsumeTime", {0, -25}, {120, 30}, 20);
    // Takes the same place and size as btnStart. The two would overlap if both were active, so
    // this one starts hidden.
    Parts::ButtonWith(root, "btnAD", {260, -15}, {120, 100}, kGreen, "txtCompleteNow", 24)
        ->GetGameObject()
        .SetActive(false);
    // The cover is stretched over the whole row and added after the other children. It starts
    // hidden, so a row is built in its unlocked look.
    GameObject* lock = Parts::Stretched(root, "objLock");
    Parts::Panel(lock, kLock);
    Parts::Label(lock, "txtLock", {0, 0}, {600, 60}, 30);
    lock->SetActive(false);
    root->AddComponent<UIFarmItem>();
    return root;
}

GameObject* BuildBoard() {
    GameObject* root = Parts::Root(UIFarm::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bgTrans", {0, 0}, {700, 1180});
    Parts::Panel(bg, kBar);
    GameObject* title = Parts::Child(bg, "transTitle", {0, 545}, {700, 80});
    Parts::Label(title, "txtTitle", {0, 0}, {400, 70}, 40, kInk);
    Parts::ButtonWith(bg, "btnExit", {300, 545}, {70, 70}, kRed, "txtClose", 36);
    // Five rows of 180 with four gaps of 10 need 940 of the 960 units. A taller row or a wider gap
    // has to be weighed against this height.
    GameObject* rows = Parts::Child(bg, "itemParent", {0, 20}, {680, 960});
    auto* layout = rows->AddComponent<lf::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    Parts::Label(bg, "txtTaskLeftCount", {-150, -530}, {360, 50}, 28, kInk);
    Parts::ButtonWith(bg, "btnAutoTask", {190, -530}, {260, 90}, kGreen, "txtAutoTask", 30);
    root->AddComponent<UIFarm>();
    return root;
}

// Carries a plain button and no farm component of its own, unlike the other templates here.
GameObject* BuildTowerButton() {
    GameObject* root = GameObject::CreateTemplate(UIFarmTower::kButtonTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({130, 160});
    Parts::Panel(root, kPanel);
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgIcon", {0, 15}, {110, 110});
    Parts::Label(root, "Text", {0, -62}, {130, 32}, 22, kInk);
    return root;
}

// One class of towers: a heading above a horizontal folder for the tower buttons. The folder's
// height of 160 equals that of a button, so change both together.
GameObject* BuildTowerRow() {
    GameObject* root = GameObject::CreateTemplate(UIFarmTower::kRowTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({680, 200});
    Parts::Label(root, "towerClass", {0, 80}, {680, 36}, 28);
    GameObject* folder = Parts::Child(root, "towerFolder", {0, -20}, {680, 160});
    auto* layout = folder->AddComponent<lf::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(lf::TextAnchor::MiddleLeft);
    root->AddComponent<UIFarmTowerItem>();
    return root;
}

// The shade is a stretched child here, whereas the board puts it on its root.
GameObject* BuildPicker() {
    GameObject* root = Parts::Root(UIFarmTower::kTemplate);
    Parts::Panel(Parts::Stretched(root, "imgBg"), kShade);
    GameObject* top = Parts::Child(root, "top", {0, 580}, {720, 100});
    Parts::Label(top, "txtTitle", {0, 0}, {400, 70}, 40);
    Parts::ButtonWith(top, "btnBack", {-280, 0}, {140, 80}, kOrange, "txtExit", 28);
    GameObject* rows = Parts::Child(root, "itemParent", {0, 0}, {700, 1000});
    auto* layout = rows->AddComponent<lf::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    // Lies within the area of the row list, so it starts hidden to keep it from showing across the
    // rows.
    Parts::Label(root, "txtNoneTower", {0, 100}, {600, 60}, 32)->GetGameObject().SetActive(false);
    Parts::ButtonWith(root, "btnUnloadTower", {0, -560}, {260, 90}, kRed, "txtUnLoad", 30)
        ->GetGameObject()
        .SetActive(false);
    root->AddComponent<UIFarmTower>();
    return root;
}

}  // namespace

// Passes the builder functions, not finished objects. The picker's row and button are registered
// under kPartsBundle, while the picker itself uses kBundle, so a load must name the matching
// bundle.
void FarmTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UIFarm::kBundle, UIFarm::kTemplate, &BuildBoard);
    lf::AssetStore::RegisterTemplate(UIFarmItem::kBundle, UIFarmItem::kTemplate, &BuildRow);
    lf::AssetStore::RegisterTemplate(UIBtnConsume::kBundle, UIBtnConsume::kTemplate, &BuildSlot);
    lf::AssetStore::RegisterTemplate(UIFarmTower::kPartsBundle, UIFarmTower::kRowTemplate, &BuildTowerRow);
    lf::AssetStore::RegisterTemplate(UIFarmTower::kPartsBundle, UIFarmTower::kButtonTemplate,
                                     &BuildTowerButton);
    lf::AssetStore::RegisterTemplate(UIFarmTower::kBundle, UIFarmTower::kTemplate, &BuildPicker);
}
