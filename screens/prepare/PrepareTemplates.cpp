/*
 * Builds the pre-battle window's object tree in code and registers the builder with the asset
 * store. The child names are a contract: UIPrepareFight finds its parts by these paths, so a
 * renamed or moved child leaves its reference empty there. Controllers are added after the parts
 * they belong to, so the children exist whenever a controller first looks for them.
 */
#include "screens/prepare/PrepareTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/ADButtonParts.h"
#include "screens/prepare/UIPrepareFight.h"
#include "screens/prepare/UIPrepareProp.h"
#include "screens/prepare/UIPreparePropPin.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// A prop slot of 120 x 120: the award icon's parts, the more button at its bottom right and the lock
// covering it.
void PropSlot(GameObject* parent, const std::string& name, float x) {
    GameObject* slot = Parts::Child(parent, name, {x, 0}, {120, 120});
    Parts::Panel(slot, {1, 1, 1, 0.3f});
    slot->AddComponent<lf::Button>();
    Parts::Picture(slot, "imgOutLine", {0, 0}, {120, 120});
    Parts::Picture(slot, "imgIcon", {0, 0}, {90, 90});
    Parts::Label(slot, "txtCount", {30, -42}, {70, 32}, 24)->SetAlignment(lf::TextAnchor::MiddleRight);
    // Its centre is 45 from the slot's and its half width 22, so it reaches 67, 7 past the slot's
    // edge at 60.
    lf::Button* more = Parts::ButtonWith(slot, "btnMore", {45, -45}, {44, 44}, kGreen, "txtMore", 30);
    Parts::Find<lf::Text>(more->GetTransform(), "txtMore")->SetText("+");
    // Made after the other parts, so that as the last child it lies over them.
    Parts::ButtonWith(slot, "btnLock", {0, 0}, {120, 120}, {0.2f, 0.2f, 0.2f, 0.85f}, "txtLock", 24)
        ->GetTransform()
        .Find("txtLock")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("Lock");
    slot->AddComponent<UIPrepareProp>();
}

GameObject* BuildWindow() {
    GameObject* root = Parts::Root("UIPrepareFightMain");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {640, 900});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtTitleStage", {0, 380}, {500, 70}, 44, kInk);
    Parts::ButtonWith(bg, "btnExit", {280, 400}, {70, 70}, kRed, "txtClose", 36)
        ->GetTransform()
        .Find("txtClose")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("X");

    // The stage's result: three stars, the all-barriers mark and the challenge mark.
    GameObject* stars = Parts::Child(bg, "stars", {0, 280}, {300, 90});
    // The stars stand at x -100, 0 and 100. Their names count from 0 without a gap, because
    // UIPrepareFight stops searching at the first missing one.
    for (int i = 0; i < 3; ++i)
        Parts::Picture(stars, "star" + std::to_string(i), {-100.0f + 100.0f * static_cast<float>(i), 0},
                       {80, 80}, kGold);
    Parts::Picture(bg, "imgAllClear", {-230, 280}, {70, 70}, kGreen);
    Parts::Picture(bg, "objChallenge", {230, 280}, {70, 70}, kRed);

    // The start energy, and the video's offer of more.
    GameObject* box = Parts::Child(bg, "rect", {-120, 150}, {200, 56});
    Parts::Panel(box, {0.85f, 0.78f, 0.62f, 1})->SetRaycastTarget(false);
    Parts::Label(box, "txtBuff", {0, 0}, {200, 50}, 28, kInk);
    Parts::Label(bg, "txtEnergy", {80, 150}, {160, 56}, 36, kInk);
    Parts::Label(bg, "txtBuffShow", {80, 90}, {200, 44}, 28, kGreen);
    ADButtonParts::Energy(bg, "btnADButtonGetEnergy", {0, 0});

    // The prop slots.
    Parts::Label(bg, "txtPropHave", {0, -100}, {500, 50}, 30, kInk);
    GameObject* pin = Parts::Child(bg, "preparePin", {0, -200}, {400, 130});
    // Centres 180 apart leave 60 between the two 120-wide slots.
    PropSlot(pin, "prop0", -90);
    PropSlot(pin, "prop1", 90);
    pin->AddComponent<UIPreparePropPin>();

    Parts::ButtonWith(bg, "btnFight", {0, -360}, {300, 100}, kGreen, "txtFight", 36);
    // Shares the place and size of the ordinary fight button and is made after it, so on a boss
    // stage it covers that button, which stays active beneath.
    Parts::ButtonWith(bg, "btnBossFight", {0, -360}, {300, 100}, kRed, "txtBossFight", 36);
    root->AddComponent<UIPrepareFight>();
    return root;
}

}  // namespace

void PrepareTemplates::RegisterAll() {
    // Only the builder's address is handed over here; no window is built by this call.
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIPrepareFightMain", "UIPrepareFightMain", &BuildWindow);
}
