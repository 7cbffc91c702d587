/*
 * Builds the revive window's object tree in code and registers the builder with the asset store.
 * The positions of the two revive buttons and of the full-HP line come from constants of
 * ADRevivePanelNew, which uses the same ones when it rearranges the window, so the template and
 * the running layout agree. The tree is built as for a first offer, with everything present; Init
 * then hides or moves what the current revive count does not need.
 */
#include "monetisation/revive/ReviveTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/revive/ADRevivePanelNew.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr lf::Color kDiamond = {0.35f, 0.7f, 0.95f, 1};
constexpr lf::Color kEnergy = {0.55f, 0.85f, 0.3f, 1};

GameObject* BuildRevive() {
    GameObject* root = Parts::Root("FUIRevive");
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "aniTrans", {0, 0}, {640, 940});
    Parts::Panel(panel, kPanel);
    // The help picture over the hero's save-me pose.
    Parts::Picture(panel, "imgSaveMe", {0, 360}, {420, 110}, kRed);
    // The figure lies one level deeper than the other parts, because the panel looks it up as
    // "Window/Anim".
    GameObject* window = Parts::Child(panel, "Window", {0, 130}, {300, 300});
    Parts::Child(window, "Anim", {0, 0}, {280, 280})->AddComponent<lf::SkeletonGraphic>()->unscaledTime =
        true;
    // On later offers the line moves to x -180, where its right edge is at -180 + 170 = -10; the
    // pin begins at 90 - 80 = 10, which leaves a gap of 20.
    Parts::Label(panel, "txtFullHPRevive", {0, ADRevivePanelNew::kFullHpY}, {340, 56}, 30, kInk);
    // The energy paid with a later revive, beside the full-HP line.
    GameObject* pin = Parts::Child(panel, "transLeavePin", {90, ADRevivePanelNew::kFullHpY}, {160, 56});
    // The pin is only for show and must not catch clicks.
    Parts::Panel(pin, kEnergy)->SetRaycastTarget(false);
    Parts::Label(pin, "txtRewardEnergy", {0, 0}, {150, 50}, 30, kInk);
    // The video and the diamond revive side by side, "or" between them.
    Parts::ButtonWith(panel, "btnAD", {-ADRevivePanelNew::kDiamondBesideX, ADRevivePanelNew::kButtonsY},
                      {250, 96}, kGold, "txtBtnAd", 28);
    // The buttons are 250 wide around x -185 and 185, so their inner edges lie at -60 and 60 and
    // this label of 110 fits the gap of 120.
    Parts::Label(panel, "txtOr", {0, ADRevivePanelNew::kButtonsY}, {110, 50}, 26, kInk);
    lf::Button* diamond = Parts::ButtonWith(panel, "btnDiamondRevive",
                                            {ADRevivePanelNew::kDiamondBesideX, ADRevivePanelNew::kButtonsY},
                                            {250, 96}, kDiamond);
    GameObject* button = &diamond->GetGameObject();
    // The icon ends at -60 + 25 = -35, exactly where the price label starts (30 - 65), so widening
    // either makes them overlap.
    Parts::Picture(button, "imgDiamond", {-60, 0}, {50, 50}, {0.8f, 0.95f, 1, 1});
    Parts::Label(button, "txtDiamondNeed", {30, 0}, {130, 60}, 32);
    Parts::ButtonWith(panel, "btnClose", {0, -400}, {220, 70}, kOrange, "txtAbandon", 26);
    root->AddComponent<ADRevivePanelNew>();
    return root;
}

}  // namespace

void ReviveTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/FUIRevive", "FUIRevive", &BuildRevive);
}
