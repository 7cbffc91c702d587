/*
 * Builds the chest window, its cards, the chest models and the award grids as object trees in
 * code, and registers a builder for each under a bundle and a name. The window classes find their
 * parts by path, so the child names and the nesting here must match the paths they look up. The
 * trigger names must likewise match those UIBoxShow sets on the chest and on the card deck.
 */
#include "monetisation/chests/ChestTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/PathUI.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/chests/AwardGridWindows.h"
#include "monetisation/chests/UIBoxShow.h"
#include "monetisation/chests/UIOpenBoxProp.h"
#include "monetisation/shop/ShopTemplates.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// An animator whose states are entered from any state by the trigger of the same name, on real time.
std::shared_ptr<const lf::AnimatorController> Triggered(const char* name, const char* idle,
                                                        std::initializer_list<const char*> triggers,
                                                        std::initializer_list<const char*> playedOnly = {}) {
    auto controller = std::make_shared<lf::AnimatorController>();
    controller->name = name;
    controller->defaultState = idle;
    controller->states.push_back({idle, 1, true});
    for (const char* trigger : triggers) {
        controller->parameters.push_back({trigger, lf::AnimatorParameter::Type::Trigger});
        controller->states.push_back({trigger, 0.5f, false});
        // For "Open" this gives a parameter, a state and a transition all bound to that one word,
        // so setting the trigger is enough to enter the state.
        lf::AnimatorTransitionData t;
        t.from = "any";
        t.to = trigger;
        t.conditions.push_back({trigger, lf::AnimatorCondition::Mode::If});
        controller->transitions.push_back(t);
    }
    // These states get no parameter and no transition, so no trigger leads to them; they have to
    // be played directly by name.
    for (const char* state : playedOnly)
        controller->states.push_back({state, 0.5f, false});
    return controller;
}

lf::Animator* AddAnimator(GameObject* go, std::shared_ptr<const lf::AnimatorController> controller) {
    auto* animator = go->AddComponent<lf::Animator>();
    animator->SetController(std::move(controller));
    // Unscaled time keeps the animation running while the game's time scale is 0. UIBoxShow times
    // its reveal in real time as well, so the two stay together.
    animator->SetUpdateMode(lf::Animator::UpdateMode::UnscaledTime);
    return animator;
}

// A card of 180 x 240: its back over the face, the holding pins below the count.
GameObject* BuildCard() {
    GameObject* root = GameObject::CreateTemplate("uiOpenBoxProp", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({180, 240});
    // The panel is almost transparent but covers the whole card, which gives the button a
    // full-size area for taps.
    Parts::Panel(root, {1, 1, 1, 0.01f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgOutLine", {0, 0}, {180, 240});
    Parts::Picture(root, "imgIcon", {0, 20}, {150, 150});
    Parts::Label(root, "txtCount", {40, -80}, {100, 36}, 26)->SetAlignment(lf::TextAnchor::MiddleRight);
    Parts::Label(root, "txtPropName", {0, 150}, {200, 40}, 28);
    Parts::Label(root, "txtPropName2", {0, -150}, {200, 40}, 26);
    // This pin and objPinPiece sit at the same place, 200 below the card's centre, and overlap if
    // both are active.
    GameObject* pin = Parts::Child(root, "objNormalPin", {0, -200}, {220, 50});
    Parts::Label(pin, "txtTmepHave", {-70, 0}, {90, 40}, 22);
    Parts::Picture(pin, "imgResources", {10, 0}, {40, 40});
    Parts::Label(pin, "txtOwnedCount", {60, 0}, {90, 40}, 24);
    Parts::Label(pin, "txtOwnedUnit", {100, 0}, {40, 40}, 22);
    GameObject* piece = Parts::Child(root, "objPinPiece", {0, -200}, {220, 80});
    Parts::Label(piece, "txtTalentLv", {0, 25}, {200, 30}, 22);
    Parts::Picture(piece, "imgBar", {0, -10}, {200, 24}, kInk);
    // The fill lies exactly over the bar with the same size. Its type is Filled and horizontal, so
    // progress can be shown as a share of the 200 width without resizing it.
    lf::Image* fill = Parts::Picture(piece, "imgFg", {0, -10}, {200, 24}, kGreen);
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    Parts::Label(piece, "txtTalentProgress", {0, -10}, {200, 24}, 20);
    Parts::Label(piece, "txtUp", {0, -40}, {200, 30}, 22, kGold);
    GameObject* tag = Parts::Child(root, "upTag", {60, 100}, {90, 36});
    Parts::Panel(tag, kRed);
    Parts::Label(tag, "txtUp_Two", {0, 0}, {90, 36}, 20);
    // Added after the parts of the face, so that it covers them until the card is turned.
    Parts::Picture(root, "imgCardBack", {0, 0}, {180, 240}, kOrange);
    AddAnimator(root, Triggered("OpenBoxCard", "idle", {}, {"uiOpenBoxProp", "AdDouble"}));
    root->AddComponent<UIOpenBoxProp>();
    return root;
}

GameObject* BuildChest(int level) {
    const std::string name = "box0" + std::to_string(level);
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    // UIBoxShow scales the placed chest by 420, so a side of 1 comes to 420 units.
    Parts::Rect(root)->SetSizeDelta({1, 1});
    const lf::Color colours[] = {{0.75f, 0.75f, 0.8f, 1}, kGold, {0.55f, 0.8f, 0.95f, 1}};
    // Levels count from 1: level 1 takes colour 0 and level 3 takes colour 2, while a level 4
    // would wrap to colour 0. A level below 1 is not allowed, as the index would turn negative.
    Parts::Panel(root, colours[(level - 1) % 3]);
    // UIBoxShow sets "Open" when the chest arrives, "Click" when a tap draws a card and
    // "ClickLast" when the last card is drawn.
    AddAnimator(root, Triggered("Chest", "idle", {"Open", "Click", "ClickLast"}));
    return root;
}

GameObject* BuildWindow() {
    GameObject* root = Parts::Root("UIShopBoxShow");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Stretched(root, "bg");
    Parts::Panel(bg, kPanel);
    // The cards are created under this node, so the positions UIBoxShow flies them to count from
    // the panel's centre.
    GameObject* cards = Parts::Child(bg, "cards", {0, 0}, {1, 1});
    AddAnimator(cards, Triggered("CardDeck", "idle", {"getPrize"}));
    // On squat screens UIBoxShow moves the grandparent of txtPropCount, so the text has to stay
    // two levels below this panel.
    GameObject* count = Parts::Child(bg, "countPanel", {0, -560}, {200, 60});
    GameObject* back = Parts::Child(count, "countBack", {0, 0}, {200, 60});
    Parts::Label(back, "txtPropCount", {0, 0}, {200, 60}, 34, kInk);
    // A nearly invisible area of 600 x 600 over the chest; a tap in it draws the next card.
    lf::Button* get = Parts::ButtonWith(bg, "btnGetPrize", {0, -200}, {600, 600}, {0, 0, 0, 0.01f});
    (void)get;
    Parts::ButtonWith(bg, "btnShowAllPrize", {0, -700}, {320, 100}, kGreen, "txtGetPrize", 32);
    // At 320 wide and 180 from the centre, this button and btnExit span 20 to 340 and -340 to -20,
    // which leaves 40 units between them.
    Parts::ButtonWith(bg, "btnADForDouble", {180, -700}, {320, 100}, kOrange, "txtDoublePrize", 32);
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {-180, -700}, {320, 100}, kRed, "txtExit", 32);
    TemplateParts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UIBoxShow>();
    return root;
}

// An award grid: a panel with its title, a grid of 120-unit icons four to a row and the exit button.
template <class TWindow>
GameObject* BuildGrid(const char* name) {
    GameObject* root = Parts::Root(name);
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {660, 900});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtTitle", {0, 400}, {520, 60}, 38, kInk);
    // Four columns of 120 with three gaps of 20 take 540 of the 600 width; the upper centre
    // alignment leaves 30 on either side.
    GameObject* grid = Parts::Child(bg, "grid", {0, 0}, {600, 760});
    auto* layout = grid->AddComponent<lf::GridLayoutGroup>();
    layout->SetCellSize({120, 120});
    layout->SetSpacing({20, 20});
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    layout->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(4);
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {290, 410}, {64, 64}, kRed, "txtExit", 32);
    TemplateParts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<TWindow>();
    return root;
}

}  // namespace

void ChestTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIBoxContent", "UIBoxContent",
                                     [] { return BuildGrid<UIBoxContent>("UIBoxContent"); });
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIBag", "UIBag", [] { return BuildGrid<UIBag>("UIBag"); });
    lf::AssetStore::RegisterTemplate(PathUI::UIShowBoxContent, "UIShowBoxContent",
                                     [] { return BuildGrid<UIShowBoxContent>("UIShowBoxContent"); });
    // The bundle and name come from the constants that UIBoxShow loads the card with, so
    // registering and loading cannot drift apart.
    lf::AssetStore::RegisterTemplate(UIBoxShow::kCardBundle, UIBoxShow::kCardName, &BuildCard);
    for (int level = 1; level <= 3; ++level)
        lf::AssetStore::RegisterTemplate(UIBoxShow::kChestBundle, "box0" + std::to_string(level),
                                         [level] { return BuildChest(level); });
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIShopBoxShow", "UIShopBoxShow", &BuildWindow);
    // The shop page and its rows sell these chests; they are registered with them.
    ShopTemplates::RegisterAll();
}
