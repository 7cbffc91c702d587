/*
 * Builds six battle windows as trees of game objects in code and hands the builder of each to the
 * asset store. A builder makes a root, adds the parts under fixed names and puts the window's
 * component on last, when the parts it looks up by name are there. Names and nesting therefore
 * form a contract with the window classes: a part that is renamed or moved here is no longer found
 * there. The small helpers build the pieces that recur, and skeletons and animators run on real
 * time so that they keep moving while the battle's time stands still.
 */
#include "battle/results/ResultTemplates.h"

#include <memory>
#include <string>

#include "battle/results/FUISetting.h"
#include "battle/results/TowerShowPanel.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UIBattleDefeat.h"
#include "battle/results/UICardControl.h"
#include "battle/results/UICardProp.h"
#include "battle/results/UIClimbDefeat.h"
#include "battle/results/UIClimbVictory.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"

namespace {

using lf::Color;
using lf::GameObject;
using lf::Vector2;
using Parts = TemplateParts;

using namespace WindowColors;

constexpr Color kDot = {0.95f, 0.15f, 0.15f, 1};

// The name serves twice: "FUISetting" is filed as the asset "FUISetting" in the bundle
// "ABPrefab/UI/FUISetting". The builder is handed on here, not run.
void Register(const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(std::string("ABPrefab/UI/") + name, name, std::move(builder));
}

// The figure is made without skeleton data, so it shows nothing until its window supplies some.
// Its clock is unscaled, because the animation has to play even at a time scale of zero.
GameObject* Hero(GameObject* parent, const char* name, Vector2 position) {
    GameObject* go = Parts::Child(parent, name, position, {260, 260});
    go->AddComponent<lf::SkeletonGraphic>()->unscaledTime = true;
    return go;
}

// A button with a label and a red dot (the shortcuts of the defeat windows).
GameObject* Shortcut(GameObject* parent, const char* name, Vector2 position, const char* label,
                     const char* dot) {
    lf::Button* button = Parts::ButtonWith(parent, name, position, {200, 90}, kOrange);
    GameObject* go = &button->GetGameObject();
    Parts::Label(go, label, {0, 0}, {190, 80}, 28);
    // The dot is created visible near the button's upper right corner. As a child of the button it
    // moves and hides together with it.
    Parts::Picture(go, dot, {90, 36}, {24, 24}, kDot);
    return go;
}

// A filled bar "sliBg/sliFg" with the floor numbers and the line under it (the climb windows).
void FloorBar(GameObject* parent) {
    // The bar and the three labels are added straight to `parent`, so their paths differ by
    // window: below "transParent" in the climb victory, below "ClimpPin" in the climb defeat.
    GameObject* bg = Parts::Child(parent, "sliBg", {0, 0}, {360, 30});
    Parts::Panel(bg, {0.2f, 0.2f, 0.2f, 1})->SetRaycastTarget(false);
    lf::Image* fill = Parts::Picture(bg, "sliFg", {0, 0}, {360, 30}, kGold);
    // A filled image keeps its full 360 by 30 rectangle and draws the share given by its fill
    // amount, so progress is set through that amount and not through the width.
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    Parts::Label(parent, "txtCurrStage", {-220, 0}, {70, 50}, 34);
    Parts::Label(parent, "txtNextStage", {220, 0}, {70, 50}, 34);
    Parts::Label(parent, "txtStageDes", {0, -50}, {500, 40}, 26);
}

// Four cards lie 150 apart around the centre: index 0 to 3 gives x = -225, -75, 75 and 225. With a
// width of 130 that leaves gaps of 20. A fifth card would put the row off centre.
GameObject* Card(GameObject* parent, int index, std::shared_ptr<const lf::AnimatorController> controller) {
    GameObject* card =
        Parts::Child(parent, "card" + std::to_string(index), {-225.0f + 150 * index, 0}, {130, 180});
    Parts::Panel(card, {1, 1, 1, 1});
    card->AddComponent<lf::Button>();
    Parts::Picture(card, "imgOutLine", {0, 0}, {130, 180});
    Parts::Picture(card, "imgIcon", {0, 20}, {90, 90});
    Parts::Label(card, "txtCount", {0, -50}, {120, 36}, 26, kInk);
    GameObject* name = Parts::Child(card, "rect", {0, -110}, {100, 100});
    Parts::Label(name, "txtName", {0, 0}, {140, 40}, 22);
    // Ten units wider and higher than the card, so the highlight stands out by five on each side.
    // It starts hidden.
    Parts::Picture(card, "objSelect", {0, 0}, {140, 190}, {1, 0.9f, 0.3f, 0.4f})
        ->GetGameObject()
        .SetActive(false);
    // Added after the other pictures and as large as the card, so it covers the face until it is
    // hidden.
    Parts::Picture(card, "objBack", {0, 0}, {130, 180}, {0.35f, 0.45f, 0.7f, 1});
    // The controller is constant data and may be shared, while the animator is the card's own, so
    // four cards can be in four different states.
    ResultTemplates::AddAnimator(card, std::move(controller));
    card->AddComponent<UICardProp>();
    return card;
}

// An end button of the victory window: its own alpha group, a label and the underline under it.
void EndButton(GameObject* parent, const char* name, Vector2 position, const char* label, const char* line) {
    lf::Button* button = Parts::ButtonWith(parent, name, position, {260, 90}, kGreen);
    GameObject* go = &button->GetGameObject();
    // UIBattleCardVictory fades and locks the button through this group, label and line included.
    // Without it the button would skip the fade and show at once.
    go->AddComponent<lf::CanvasGroup>();
    Parts::Label(go, label, {0, 0}, {250, 80}, 32);
    // The width of 200 is provisional: the window sets it to the label's preferred width once the
    // text is known.
    Parts::Picture(go, line, {0, -30}, {200, 1});
}

GameObject* BuildVictory() {
    GameObject* root = Parts::Root("FUIVictory_Normal");
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Stretched(root, "transParent");
    Parts::Picture(panel, "imgVictory", {0, 500}, {420, 120}, kGold);
    Hero(panel, "heroAnimation", {0, 330});
    // The stars stand at x = -120, 0 and 120, the middle one raised by 15. They start hidden and
    // are switched on one at a time by the window's star routine.
    GameObject* stars = Parts::Child(panel, "Stars", {0, 180}, {400, 100});
    for (int i = 0; i < 3; ++i)
        Parts::Picture(stars, "imgStar" + std::to_string(i), {-120.0f + 120 * i, i == 1 ? 15.0f : 0.0f},
                       {90, 90}, kGold)
            ->GetGameObject()
            .SetActive(false);
    // The gold row sits above the battle-pass row. When there are no pass points to show, the
    // window hides the pass row and moves this one to the centre of the panel.
    GameObject* gold = Parts::Child(panel, "transGoldPin", {0, 90}, {400, 60});
    Parts::Picture(gold, "imgGold", {-80, 0}, {50, 50}, kGold);
    // Left aligned, so the number grows to the right while it counts up and does not run into the
    // coin picture.
    Parts::Label(gold, "txtGold", {40, 0}, {200, 56}, 40)->SetAlignment(lf::TextAnchor::MiddleLeft);
    GameObject* doubled = Parts::Child(gold, "tranDoubleGold", {170, 20}, {110, 44});
    Parts::Panel(doubled, kRed)->SetRaycastTarget(false);
    Parts::Label(doubled, "txtDouble", {0, 0}, {100, 40}, 24);
    GameObject* pass = Parts::Child(panel, "transBPPin", {0, 30}, {400, 60});
    Parts::Picture(pass, "imgBattlePass", {-80, 0}, {50, 50}, {0.6f, 0.4f, 0.9f, 1});
    Parts::Label(pass, "txtBPReward", {40, 0}, {200, 56}, 36)->SetAlignment(lf::TextAnchor::MiddleLeft);
    Parts::Label(panel, "txtHeroLv", {0, 400}, {200, 40}, 24);

    GameObject* draw = Parts::Child(panel, "cardControl", {0, -200}, {680, 420});
    Parts::Label(draw, "txtTitle", {0, 170}, {600, 50}, 34);
    Parts::Label(draw, "txtLeftCount", {0, 125}, {500, 40}, 26);
    Parts::Label(draw, "txtFirstPass", {0, -140}, {500, 40}, 26, kGold);
    GameObject* cards = Parts::Child(draw, "Cards", {0, 0}, {680, 200});
    // One controller is built for the whole draw and passed to the four cards.
    std::shared_ptr<const lf::AnimatorController> controller = ResultTemplates::CardController();
    for (int i = 0; i < 4; ++i)
        Card(cards, i, controller);
    lf::Button* all = Parts::ButtonWith(draw, "btnGetAll", {0, -190}, {300, 80}, kOrange);
    Parts::Label(&all->GetGameObject(), "txtGetAll", {0, 0}, {290, 70}, 30);
    // The draw has an animator of its own with a single state of 1.5 seconds that does not loop.
    // It has no parameters, so no trigger can start it again.
    auto shuffle = std::make_shared<lf::AnimatorController>();
    shuffle->name = "Shuffle";
    shuffle->states = {{"shuffle", 1.5f, false}};
    ResultTemplates::AddAnimator(draw, shuffle);
    // Goes on after the cards, the labels and the button, so the draw's parts are complete when it
    // is added.
    draw->AddComponent<UICardControl>();

    GameObject* folder = Parts::Child(panel, "objButtonFolder", {0, -500}, {680, 120});
    // The window looks the folder up as a CanvasGroup, not as a plain object. Without this
    // component the lookup gives null and the folder could not be hidden during the draw.
    folder->AddComponent<lf::CanvasGroup>();
    EndButton(folder, "btnReturnMenu", {-170, 0}, "txtReturnMenu", "rectLineReturnMenu");
    EndButton(folder, "btnNextStage", {170, 0}, "txtNextStage", "rectLineNextStage");
    root->AddComponent<UIBattleCardVictory>();
    return root;
}

GameObject* BuildDefeat() {
    GameObject* root = Parts::Root("FUIDefeat_Normal");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "BG", {0, 0}, {640, 900});
    Parts::Panel(bg, kPanel);
    Parts::Picture(bg, "imgDefeat", {0, 380}, {400, 110}, kRed);
    Hero(bg, "mHeroAnimation", {0, 190});
    Parts::Label(bg, "mTxtGold", {0, 30}, {300, 56}, 40, kInk);
    // The hint and both shortcuts share one parent and can be hidden together. Their positions
    // count from it: a shortcut at y = -20 in a group at y = -120 stands at -140 in "BG".
    GameObject* strong = Parts::Child(bg, "mTransNeedStrong", {0, -120}, {600, 200});
    Parts::Label(strong, "txtStrong", {0, 70}, {560, 44}, 28, kInk);
    Shortcut(strong, "mBtnHero", {-130, -20}, "txtStrongHero", "mObjHeroRed");
    Shortcut(strong, "mBtnTalent", {130, -20}, "txtStrongTalent", "mObjTalentRed");
    Parts::ButtonWith(bg, "mBtnExit", {-150, -360}, {240, 90}, kOrange, "txtReturnMenu", 30);
    Parts::ButtonWith(bg, "mBtnRestart", {150, -360}, {240, 90}, kGreen, "txtRestart", 30);
    root->AddComponent<UIBattleDefeat>();
    return root;
}

GameObject* BuildClimbVictory() {
    GameObject* root = Parts::Root("FUIVictory_Climb");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Stretched(root, "BG");
    // The parts lie two levels deep, under "BG/transParent", because "BG" fills the screen here
    // and the visible panel is its child.
    GameObject* panel = Parts::Child(bg, "transParent", {0, 0}, {640, 800});
    Parts::Panel(panel, kPanel);
    Parts::Picture(panel, "imgVictoryText", {0, 330}, {400, 110}, kGold);
    Hero(panel, "heroAnimation", {0, 150});
    FloorBar(panel);
    // Both buttons call their label "Text", so a label can be told apart only by the path through
    // its button.
    Parts::ButtonWith(panel, "btnReturnMenu", {-164, -250}, {260, 90}, kOrange, "Text", 30);
    Parts::ButtonWith(panel, "btnNextStage", {164, -250}, {260, 90}, kGreen, "Text", 30);
    root->AddComponent<UIClimbVictory>();
    return root;
}

GameObject* BuildClimbDefeat() {
    GameObject* root = Parts::Root("FUIDefeat_Climb");
    Parts::Panel(root, kShade);
    // The panel is a mere backdrop here: the other parts are its siblings under the root, not its
    // children as in the normal defeat window. It takes no presses.
    Parts::Panel(Parts::Child(root, "BG", {0, 0}, {640, 1000}), kPanel)->SetRaycastTarget(false);
    Hero(root, "mHeroAnimation", {0, 330});
    // FloorBar centres the bar on this pin, which puts the bar at y = 160 and the line of text
    // below it at y = 110.
    GameObject* pin = Parts::Child(root, "ClimpPin", {0, 160}, {560, 120});
    FloorBar(pin);
    lf::Button* ad = Parts::ButtonWith(root, "mBtnAD", {0, 40}, {360, 90}, kGold);
    Parts::Label(&ad->GetGameObject(), "mTxtWatchAD", {0, 0}, {350, 80}, 28);
    Parts::Label(root, "txtStrong", {0, -70}, {560, 44}, 28, kInk);
    Shortcut(root, "mBtnHero", {-130, -170}, "txtStrongHero", "mObjHeroRed");
    Shortcut(root, "mBtnTalent", {130, -170}, "txtStrongTalent", "mObjTalentRed");
    Parts::ButtonWith(root, "mBtnExit", {-150, -400}, {240, 90}, kOrange, "txtReturnMenu", 30);
    Parts::ButtonWith(root, "BtnRestart", {150, -400}, {240, 90}, kGreen, "Text", 30);
    root->AddComponent<UIClimbDefeat>();
    return root;
}

GameObject* BuildSetting() {
    GameObject* root = Parts::Root("FUISetting");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {600, 900});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "mTxtTitle", {0, 390}, {500, 60}, 40, kInk);
    // The four switch rows are 100 apart, from y = 270 down to -30. The fourth is named for the
    // super-speed part, so the whole row can be addressed as one object.
    Parts::SwitchRow(bg, "rowSound", 270);
    Parts::SwitchRow(bg, "rowMusic", 170);
    Parts::SwitchRow(bg, "rowShake", 70);
    Parts::SwitchRow(bg, "objSpeedPin", -30);
    Parts::ButtonWith(bg, "btnRestart", {0, 170 - 330}, {300, 90}, kGreen, "txtRestart", 32);
    lf::Button* leave = Parts::ButtonWith(bg, "btnExitGame", {0, -290}, {300, 90}, kOrange, "txtExit", 32);
    // The outline belongs on the label and not on the button, so the label is looked up again by
    // the name just given to it. If it is not found, the window simply has no outline.
    if (lf::Transform* label = leave->GetTransform().Find("txtExit"))
        label->GetGameObject().AddComponent<lf::Outline>();
    Parts::ButtonWith(bg, "btnExit", {260, 410}, {70, 70}, kRed, "txtClose", 36);
    // A sibling of "transBg" that fills the root and comes after it, so while the question is open
    // its shade covers the settings controls.
    GameObject* confirm = Parts::Stretched(root, "objSecondConfirm");
    Parts::Panel(confirm, kShade);
    GameObject* center = Parts::Child(confirm, "transCenter", {0, 0}, {560, 420});
    Parts::Panel(center, kPanel);
    Parts::Label(center, "txtLeaveLimit", {0, 80}, {500, 160}, 30, kInk);
    Parts::ButtonWith(center, "btnReturn", {-130, -130}, {220, 80}, kGreen, "txtReturn", 30);
    Parts::ButtonWith(center, "btnLeave", {130, -130}, {220, 80}, kRed, "txtLeaveStill", 30);
    // Hidden after its parts are complete. The window opens without the question and has to switch
    // it on.
    confirm->SetActive(false);
    root->AddComponent<FUISetting>();
    return root;
}

GameObject* BuildUnlockTower() {
    GameObject* root = Parts::Root("FUIUnlockTower");
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "aniTrans", {0, 0}, {600, 760});
    Parts::Picture(panel, "transLightBg", {0, 120}, {520, 520}, {1, 0.95f, 0.6f, 0.35f});
    GameObject* figure = Parts::Child(panel, "towerAnimation", {0, 120}, {260, 260});
    // The figure comes after the light in the tree and so stands in front of the rays.
    figure->AddComponent<lf::SkeletonGraphic>()->unscaledTime = true;
    Parts::Label(panel, "txtName", {0, -150}, {560, 60}, 38, kGold);
    lf::Text* descr = Parts::Label(panel, "txtDescr", {0, -230}, {540, 100}, 26);
    // A description wider than 540 breaks into lines instead of running out of the panel.
    descr->SetHorizontalOverflow(lf::Text::HorizontalOverflow::Wrap);
    // The whole panel closes the window.
    lf::Button* close = Parts::ButtonWith(panel, "btn", {0, 0}, {600, 760}, {1, 1, 1, 0});
    // The button was added last and would lie over the figure and the texts. Moved to the front of
    // the child list, it lies behind them, invisible because its colour has zero alpha.
    close->GetTransform().SetAsFirstSibling();
    root->AddComponent<TowerShowPanel>();
    return root;
}

}  // namespace

// The cards' looks behind their triggers: shown, idle, opened by the player, opened by the reveal, and
// the enter pulse; every state reachable from any other by its trigger.
std::shared_ptr<const lf::AnimatorController> ResultTemplates::CardController() {
    auto controller = std::make_shared<lf::AnimatorController>();
    controller->name = "Card";
    // The default state has no trigger of its own. A card starts in it, and once it has left, no
    // trigger leads back.
    controller->defaultState = "show";
    // Triggers and states share their names, so one list yields both. A new look needs an entry
    // here, in the states and in the transition loop.
    for (const char* trigger : {"idle", "selectOpen", "unSelectOpen", "enter"})
        controller->parameters.push_back({trigger, lf::AnimatorParameter::Type::Trigger});
    // Name, length in seconds, and whether the state loops. Only "idle" repeats; the others play
    // once and then stay until another trigger comes, since no transition leaves a state by
    // itself.
    controller->states = {{"show", 0.5f, false},
                          {"idle", 1, true},
                          {"selectOpen", 0.5f, false},
                          {"unSelectOpen", 0.5f, false},
                          {"enter", 0.3f, false}};
    for (const char* trigger : {"idle", "selectOpen", "unSelectOpen", "enter"}) {
        // With "any" as the source, one transition per trigger is enough: "selectOpen" leads to
        // its state from "show" just as from "idle".
        lf::AnimatorTransitionData t;
        t.from = "any";
        t.to = trigger;
        t.conditions.push_back({trigger, lf::AnimatorCondition::Mode::If});
        controller->transitions.push_back(t);
    }
    return controller;
}

void ResultTemplates::AddAnimator(GameObject* go, std::shared_ptr<const lf::AnimatorController> controller) {
    auto* animator = go->AddComponent<lf::Animator>();
    animator->SetController(std::move(controller));
    animator->SetUpdateMode(lf::Animator::UpdateMode::UnscaledTime);
    // Switched off in the same call that adds it, so the default state does not run before the
    // window is ready for it.
    animator->SetEnabled(false);
}

// Hands over functions and creates no object. A new window needs its builder and a line here.
void ResultTemplates::RegisterAll() {
    Register("FUIVictory_Normal", &BuildVictory);
    Register("FUIDefeat_Normal", &BuildDefeat);
    Register("FUIVictory_Climb", &BuildClimbVictory);
    Register("FUIDefeat_Climb", &BuildClimbDefeat);
    Register("FUISetting", &BuildSetting);
    Register("FUIUnlockTower", &BuildUnlockTower);
}
