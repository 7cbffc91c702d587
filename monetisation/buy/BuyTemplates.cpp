/*
 * Builds the diamond window and its pack row as object trees and hands the two builders to the
 * asset store. The object names are a contract: UIBuyDiaInGame and MoneyItemInGame find their
 * parts by these names and paths, so a rename has to be made on both sides.
 */
#include "monetisation/buy/BuyTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"
#include "monetisation/buy/MoneyItemInGame.h"
#include "monetisation/buy/UIBuyDiaInGame.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr lf::Color kDiamond = {0.35f, 0.7f, 0.95f, 1};

GameObject* BuildBuyDia() {
    GameObject* root = Parts::Root("FUIBuyDia");
    Parts::Panel(root, kShade);
    // The window animates this child when opening and closing; the shade stays on the root,
    // outside that animation.
    GameObject* panel = Parts::Child(root, "aniTrans", {0, 0}, {640, 760});
    Parts::Panel(panel, kPanel);
    Parts::Label(panel, "txtTitle", {0, 320}, {520, 60}, 38, kInk);
    // The number sits one level down, so the window looks for "diamonds/txtDiaNow".
    GameObject* counter = Parts::Child(panel, "diamonds", {0, 250}, {240, 56});
    Parts::Picture(counter, "imgDiamond", {-80, 0}, {46, 46}, kDiamond);
    Parts::Label(counter, "txtDiaNow", {30, 0}, {160, 50}, 32, kInk);
    // Two packs a row.
    GameObject* rows = Parts::Child(panel, "transMoneyItemParent", {0, -40}, {560, 500});
    auto* grid = rows->AddComponent<lf::GridLayoutGroup>();
    // Two cells and a gap take 260 + 20 + 260 = 540 of the 560 width. Two rows take 230 + 20 + 230
    // = 480 of the 500 height.
    grid->SetCellSize({260, 230});
    grid->SetSpacing({20, 20});
    grid->SetChildAlignment(lf::TextAnchor::UpperCenter);
    lf::Button* exit = Parts::ButtonWith(panel, "btnExit", {270, 330}, {70, 70}, kRed);
    Parts::Label(&exit->GetGameObject(), "txtExit", {0, 0}, {60, 60}, 34)->SetText("X");
    root->AddComponent<UIBuyDiaInGame>();
    return root;
}

GameObject* BuildMoneyItem() {
    GameObject* root = Parts::Root("moneyItemInGame");
    // The same size as the window's grid cell.
    Parts::Rect(root)->SetSizeDelta({260, 230});
    Parts::Panel(root, {1, 1, 1, 0.6f})->SetRaycastTarget(false);
    Parts::Picture(root, "imgIcon", {0, 50}, {110, 110}, kDiamond);
    Parts::Label(root, "txtCount", {0, -25}, {220, 40}, 30, kInk);
    lf::Button* button =
        Parts::ButtonWith(root, "buttonDiamond", {0, -80}, {200, 60}, kGreen, "txtPrice", 26);
    // Sits on the same object as the lf::Button, so the row finds both components under
    // "buttonDiamond".
    button->GetGameObject().AddComponent<PurchaseButtonBattleGetDiamond>();
    root->AddComponent<MoneyItemInGame>();
    return root;
}

}  // namespace

void BuyTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/FUIBuyDia", "FUIBuyDia", &BuildBuyDia);
    lf::AssetStore::RegisterTemplate("ABPrefab/ScenePrefab/UIBuyDia", "moneyItemInGame", &BuildMoneyItem);
}
