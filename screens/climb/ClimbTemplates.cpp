/*
 * Builds two object trees in code and hands their build functions to the asset store under a
 * bundle and a name. The component that drives a tree goes on its root after all the parts are
 * there, and it finds them by name: UIClamp below "transBg", UIDaily directly below its root.
 * Names and nesting here must therefore change together with those lookups.
 */
#include "screens/climb/ClimbTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/climb/UIClamp.h"
#include "screens/climb/UIDaily.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

GameObject* BuildClimb() {
    GameObject* root = Parts::Root("UIClimp");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {620, 820});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtStage", {0, 340}, {520, 70}, 42, kInk);
    // UIClamp sets no text on "txtClose", so the X is written here.
    Parts::ButtonWith(bg, "btnExit", {270, 370}, {70, 70}, kRed, "txtClose", 36)
        ->GetTransform()
        .Find("txtClose")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("X");
    // The tower's picture, the chest with its highlight, the bar towards the chest and its prompt.
    Parts::Picture(bg, "imgTower", {0, 110}, {260, 300}, {0.55f, 0.6f, 0.7f, 1});
    // Made before the chest button so that it lies behind it, and hidden until RefreshView finds a
    // chest to claim.
    Parts::Picture(bg, "objPrizeBg", {0, -110}, {170, 170}, kGold)->GetGameObject().SetActive(false);
    Parts::ButtonWith(bg, "btnAward", {0, -110}, {130, 130}, kOrange, "txtAward", 26);
    // The size repeats UIClamp's kBarWidth and kBarHeight, from which it computes the fill.
    GameObject* bar = Parts::Child(bg, "bar", {0, -210}, {285, 20});
    Parts::Panel(bar, {0.3f, 0.3f, 0.3f, 1})->SetRaycastTarget(false);
    GameObject* fg = Parts::Child(bar, "rectFg", {0, 0}, {0, 20});
    lf::RectTransform* fgRect = Parts::Rect(fg);
    // Anchor and pivot sit on the left edge, so when SetStageStatus changes only the width, the
    // bar grows to the right from a fixed start.
    fgRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fgRect->SetPivot({0, 0.5f});
    Parts::Panel(fg, kGreen)->SetRaycastTarget(false);
    Parts::Label(bg, "txtNeedStage", {0, -250}, {520, 46}, 28, kInk);
    Parts::Label(bg, "txtTips", {0, -300}, {540, 44}, 24, kInk);
    Parts::ButtonWith(bg, "btnFight", {0, -370}, {300, 90}, kGreen, "txtStart", 36);
    root->AddComponent<UIClamp>();
    return root;
}

GameObject* BuildDaily() {
    GameObject* root = GameObject::CreateTemplate("UIDaily", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({220, 120});
    Parts::Panel(root, {0.35f, 0.45f, 0.6f, 1});
    Parts::ButtonWith(root, "btnFight", {0, 0}, {200, 100}, kGreen, "txtFight", 30);
    root->AddComponent<UIDaily>();
    return root;
}

}  // namespace

void ClimbTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIClimp", "UIClimp", &BuildClimb);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIGame", "UIDaily", &BuildDaily);
}
