/*
 * Assembles the battle interface and its templates out of nodes, pictures, labels and buttons made
 * by a few small helpers. RegisterAll hands builder functions to the asset store, and
 * BuildInterface adds the fixed parts under a scene's two canvases. Components such as BuildClick
 * and EnergyAnimControler reach their children by name or by child order, so names, nesting and
 * order here are a contract with them. RegisterAll goes first, because BuildInterface loads the
 * EnergyIcon template from the store.
 */
#include "battle/hud/HudTemplates.h"

#include <string_view>

#include "battle/hud/BuildClick.h"
#include "battle/hud/CritUI.h"
#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/EnergyFollow.h"
#include "battle/hud/SpeicalTalentFocus.h"
#include "battle/hud/Toucher.h"
#include "battle/hud/UIBattleResTips.h"
#include "battle/hud/UIBattleToucher.h"
#include "battle/hud/UIOperation.h"
#include "battle/hud/UIStaticInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/widgets/Material.h"
#include "foundation/widgets/MultiButton.h"
#include "units/props/ItemToucher.h"

namespace {

using lf::Color;
using lf::GameObject;
using lf::RectTransform;
using lf::Vector2;

// The cast is unchecked, so pass only objects made with a RectTransform, as Node and Root do;
// PathTrail is created without asking for one.
RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(&go->GetTransform());
}

// Makes a new child on each call, even when the parent already has one of that name; callers that
// want to reuse a scene node look for it first.
GameObject* Node(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
    Rect(go)->SetSizeDelta(size);
    Rect(go)->SetAnchoredPosition(position);
    return go;
}

GameObject* Root(const char* name, Vector2 size) {
    GameObject* root = GameObject::CreateTemplate(name, new RectTransform());
    Rect(root)->SetSizeDelta(size);
    return root;
}

// A picture; `hits` says whether it takes taps (only buttons and counters do, so the board stays tappable).
lf::Image* Picture(GameObject* go, Color color, bool hits = false) {
    auto* image = go->AddComponent<lf::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(hits);
    return image;
}

// Labels refuse taps, so a touch on a button's text reaches the image behind it. Text is centred
// and fitted to its box; the label is returned so callers can add an outline or change the
// alignment.
lf::Text* Label(GameObject* go, int size, Color color = Color::White(), const char* text = "") {
    auto* label = go->AddComponent<lf::Text>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(lf::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetFitToBox(true);
    label->SetText(text);
    return label;
}

// The image is both the look and the tap area. Callers that draw the look with child pictures pass
// a colour with alpha 0 and keep just the tap area.
lf::Button* ButtonOn(GameObject* go, Color color) {
    lf::Image* image = Picture(go, color, true);
    auto* button = go->AddComponent<lf::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// ---- Templates ----

GameObject* BuildEnergyFollow(const char* name, int size, Color color) {
    GameObject* root = Root(name, {120, 50});
    Label(Node("txt", root, {0, 0}, {120, 50}), size, color)->GetGameObject().AddComponent<lf::Outline>();
    root->AddComponent<EnergyFollow>();
    // Stored hidden; EnergyFollow::Init finds the parts and then shows it.
    root->SetActive(false);
    return root;
}

GameObject* BuildCritUI() {
    GameObject* root = Root("CritUI", {200, 60});
    GameObject* text = Node("critText", root, {0, 0}, {200, 60});
    Label(text, 32, {1, 0.85f, 0.2f, 1})->GetGameObject().AddComponent<lf::Outline>();
    // CritUI::Init records this scale as the start of each display, so the number shrinks from 1.6
    // to 1.
    text->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    root->AddComponent<CritUI>();
    return root;
}

GameObject* BuildTalentFocus() {
    GameObject* root = Root("SpeicalTalentFocus", {300, 60});
    GameObject* prefab = Node("txtPrefab", root, {0, 0}, {300, 40});
    Label(prefab, 26)->GetGameObject().AddComponent<lf::Outline>();
    prefab->SetActive(false);
    Node("pointOffest", root, {0, 40}, {300, 40});
    auto* focus = root->AddComponent<SpeicalTalentFocus>();
    focus->FadeEnd = 0.2f;
    focus->ScaleEnd = {1, 1, 1};
    return root;
}

// The order of the children counts: EnergyAnimControler hides child 0 and shows child 1 on
// arrival. A node put before either would be switched in its place.
GameObject* BuildEnergyIcon() {
    GameObject* root = Root("EnergyIcon", {36, 36});
    Picture(Node("Icon", root, {0, 0}, {36, 36}), {0.4f, 0.95f, 0.5f, 1});
    GameObject* arrival = Node("Arrive", root, {0, 0}, {56, 56});
    Picture(arrival, {1, 1, 0.7f, 0.6f});
    arrival->SetActive(false);
    return root;
}

// One tower button of the build ring: icon over its background, the price on a small background, the
// description on its own; the names are what BuildClick finds.
GameObject* BuildTowerButton() {
    GameObject* root = Root("BuildPrefab", {96, 140});
    // Transparent, since imgBigBG draws the button's back; this image only takes the taps.
    ButtonOn(root, {0, 0, 0, 0});
    Picture(Node("imgBigBG", root, {0, 0}, {96, 140}), {0.95f, 0.9f, 0.75f, 0.95f});
    GameObject* iconBg = Node("imgIconBG", root, {0, 20}, {80, 80});
    Picture(iconBg, {0.55f, 0.75f, 0.45f, 1});
    Picture(Node("imgTowerIcon", iconBg, {0, 0}, {72, 72}), Color::White());
    GameObject* priceBg = Node("imgSmallBg", root, {0, -42}, {80, 30});
    Picture(priceBg, {1, 0.95f, 0.6f, 1});
    Label(Node("txtCost", priceBg, {0, 0}, {80, 30}), 22, {118 / 255.0f, 79 / 255.0f, 0, 1});
    GameObject* desBg = Node("imgDesBg", root, {0, 84}, {96, 28});
    Picture(desBg, {0.2f, 0.2f, 0.2f, 0.8f});
    Label(Node("txtDes", desBg, {0, 0}, {96, 28}), 16);
    root->AddComponent<BuildClick>();
    return root;
}

// A trail that narrows from 0.35 to 0.05 and fades from alpha 0.9 to 0 along its length, each
// point lasting 0.6 s. It is no interface element and gets no size or anchored position.
GameObject* BuildPathTrail() {
    GameObject* root = GameObject::CreateTemplate("PathTrail");
    auto* trail = root->AddComponent<lf::TrailRenderer>();
    trail->SetTime(0.6f);
    trail->SetStartWidth(0.35f);
    trail->SetEndWidth(0.05f);
    trail->SetStartColor({1, 0.95f, 0.6f, 0.9f});
    trail->SetEndColor({1, 0.95f, 0.6f, 0});
    trail->SetSortingOrder(6);
    return root;
}

// A template already in the store wins, so one registered earlier is kept. `build` is passed on
// uncalled, and as a plain function pointer it takes only lambdas without captures.
void Register(const char* bundle, const char* name, GameObject* (*build)()) {
    if (!lf::AssetStore::HasTemplate(bundle, name)) lf::AssetStore::RegisterTemplate(bundle, name, build);
}

// ---- The scene's interface ----

// A hero-skill button: its background, the press detector, the icon, the cool-down mask and texts.
void SkillButton(const char* name, GameObject* parent, Vector2 at) {
    GameObject* go = Node(name, parent, at, {110, 110});
    Picture(go, {0.15f, 0.2f, 0.25f, 0.85f}, true);
    go->AddComponent<MultiButton>();
    Picture(Node("imgIcon", go, {0, 0}, {96, 96}), Color::White());
    lf::Image* mask = Picture(Node("imgMask", go, {0, 0}, {110, 110}), {0, 0, 0, 0.6f});
    // The mask is a radial fill that starts at 0 and hidden, so a new button shows no cool-down.
    mask->SetType(lf::Image::Type::Filled);
    mask->SetFillMethod(lf::Image::FillMethod::Radial360);
    mask->SetFillAmount(0);
    mask->GetGameObject().SetActive(false);
    Label(Node("txtCoolDown", go, {0, 0}, {110, 60}), 36)->GetGameObject().SetActive(false);
    Label(Node("txtCount", go, {36, -36}, {40, 30}), 20)->GetGameObject().SetActive(false);
    go->AddComponent<Toucher>();
}

// A prop button: the hero-skill button's parts, the buy-more badge, and the prop's own button.
void ItemButton(const char* name, GameObject* parent, Vector2 at) {
    GameObject* go = Node(name, parent, at, {100, 100});
    Picture(go, {0.25f, 0.2f, 0.15f, 0.85f}, true);
    go->AddComponent<MultiButton>();
    Picture(Node("imgIcon", go, {0, 0}, {86, 86}), Color::White());
    lf::Image* mask = Picture(Node("imgMask", go, {0, 0}, {100, 100}), {0, 0, 0, 0.6f});
    mask->SetType(lf::Image::Type::Filled);
    mask->SetFillMethod(lf::Image::FillMethod::Radial360);
    mask->SetFillAmount(0);
    mask->GetGameObject().SetActive(false);
    Label(Node("txtCoolDown", go, {0, 0}, {100, 60}), 32)->GetGameObject().SetActive(false);
    // Unlike a skill button's count, this one is visible from the start.
    Label(Node("txtCount", go, {32, -32}, {40, 30}), 20);
    GameObject* badge = Node("objMoreProp", go, {34, 34}, {30, 30});
    Picture(badge, {0.9f, 0.3f, 0.2f, 1});
    Label(Node("Text", badge, {0, 0}, {30, 30}), 22, Color::White(), "+");
    badge->SetActive(false);
    go->AddComponent<ItemToucher>();
}

// Completes the bar: counters already in the scene are reused and missing ones made as bare nodes.
// Bare nodes have no image or txtEnergy, so the tap and outline steps below pass over them.
void TopBar(GameObject* top) {
    GameObject* energyBg = top->GetTransform().Find("BgEnergy")
                               ? &top->GetTransform().Find("BgEnergy")->GetGameObject()
                               : Node("BgEnergy", top, {-120, 0}, {200, 64});
    GameObject* waveBg = top->GetTransform().Find("BgWave")
                             ? &top->GetTransform().Find("BgWave")->GetGameObject()
                             : Node("BgWave", top, {120, 0}, {200, 64});
    GameObject* tips = Node("UIBattleResTips", top, {-65, -46}, {320, 60});
    Picture(tips, {0.1f, 0.1f, 0.12f, 0.9f});
    Label(Node("txtDes", tips, {0, 0}, {300, 56}), 20);
    tips->SetActive(false);
    auto* resTips = tips->AddComponent<UIBattleResTips>();
    // Both counters get the same tips bubble, so one text box serves energy and waves.
    for (GameObject* counter : {energyBg, waveBg}) {
        if (lf::Image* image = counter->GetComponent<lf::Image>()) image->SetRaycastTarget(true);
        counter->AddComponent<UIBattleToucher>()->uiBattleResTips = resTips;
    }
    if (lf::Transform* t = energyBg->GetTransform().Find("txtEnergy")) {
        auto* outline = t->GetGameObject().AddComponent<lf::Outline>();
        outline->SetEffectColor({0.3f, 0, 0, 1});
        outline->SetEnabled(false);
    }
    // The settings, pause and speed buttons.
    GameObject* setting = Node("btnOperation", top, {-300, 0}, {72, 72});
    ButtonOn(setting, {0.35f, 0.35f, 0.4f, 0.9f});
    Label(Node("Text", setting, {0, 0}, {72, 72}), 24, Color::White(), "Set");
    GameObject* pause = Node("btnPause", top, {300, 0}, {80, 80});
    ButtonOn(pause, {0.3f, 0.55f, 0.3f, 0.95f});
    Picture(Node("imgPause", pause, {0, 0}, {60, 60}), Color::White());
    GameObject* speed = Node("btnSpeed", top, {300, -90}, {80, 56});
    ButtonOn(speed, {0.3f, 0.4f, 0.6f, 0.95f});
    Label(Node("mTxtSpeed", speed, {0, 0}, {80, 56}), 28, Color::White(), "x1");
}

// The fill is 156 by 12 inside a 160 by 16 back, which leaves a border of 2 units on each side.
// The quick-next button is a child of the bar, so hiding the bar hides it too.
void ProgressBar(GameObject* canvas) {
    GameObject* bar = Node("ProgressBar", canvas, {0, 0}, {160, 20});
    Picture(Node("Bg", bar, {0, 0}, {160, 16}), {0.1f, 0.1f, 0.1f, 0.8f});
    lf::Image* fill = Picture(Node("Fill", bar, {0, 0}, {156, 12}), {0.95f, 0.75f, 0.2f, 1});
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    GameObject* quick = Node("BtnQuickNextRound", bar, {0, 0}, {64, 64});
    ButtonOn(quick, Color::White());
    bar->SetActive(false);
}

// Two separate hidden parts: the prompt button, and the bubble with its arrows. They are siblings
// under the canvas, so each can be placed and shown without the other.
void FirstPause(GameObject* canvas) {
    GameObject* entry = Node("FirstPauseClick", canvas, {0, 0}, {140, 140});
    const Vector2 size{HudTemplates::kPromptButtonSize, HudTemplates::kPromptButtonSize};
    GameObject* button = Node("FirstPauseBtn", entry, {0, 0}, size);
    ButtonOn(button, {0.3f, 0.6f, 0.3f, 0.9f});
    Label(Node("Text", button, {0, 0}, size), 30, Color::White(), "GO");
    entry->SetActive(false);
    GameObject* bubble = Node("BubbleFirstPause", canvas, {0, 0}, {280, 110});
    GameObject* anchor = Node("Anchor", bubble, {0, 0}, {280, 110});
    Picture(Node("BubbleArea", anchor, {0, 0}, {260, 90}), {1, 1, 0.92f, 0.95f});
    Label(Node("Text", anchor, {0, 0}, {250, 84}), 22, {0.2f, 0.15f, 0.1f, 1});
    struct Arrow {
        const char* name;
        Vector2 at;
    };
    // Each arrow overlaps the bubble by 2 units, so no gap shows. BubbleArea reaches 130 sideways
    // and 45 up; an arrow 20 wide centred at 138 begins at 128, and one centred at 53 begins at
    // 43. All four start hidden.
    for (Arrow arrow : {Arrow{"ArrowRight", {138, 0}}, Arrow{"ArrowLeft", {-138, 0}},
                        Arrow{"ArrowUp", {0, 53}}, Arrow{"ArrowDown", {0, -53}}}) {
        GameObject* go = Node(arrow.name, anchor, arrow.at, {20, 20});
        Picture(go, {1, 1, 0.92f, 0.95f});
        go->SetActive(false);
    }
    bubble->SetActive(false);
}

// The root stays active because it carries UIOperation; the build ring and the tower ring inside
// it are hidden separately. Before changing a spelling such as TowerOperatoin or imaRange, check
// the lookups by name.
void Rings(GameObject* canvas) {
    GameObject* root = Node("UIOperation", canvas, {0, 0}, {720, 1280});
    GameObject* build = Node("BuildOperation", root, {0, 0}, {100, 100});
    Picture(Node("Seat", build, {0, 0}, {90, 90}), {1, 1, 1, 0.25f});
    GameObject* folder = Node("btnFolder", build, {0, 106}, {100, 140});
    Node("towerFolder", folder, {0, 0}, {100, 140});
    build->SetActive(false);
    GameObject* ring = Node("TowerOperatoin", root, {0, 0}, {100, 100});
    Picture(Node("imaRange", ring, {0, 0}, {100, 100}), {0.6f, 0.9f, 1, 0.18f});
    GameObject* buttons = Node("operationBtnFolder", ring, {0, 0}, {100, 100});
    GameObject* up = Node("btnGrowUp", buttons, {0, 100}, {90, 90});
    ButtonOn(up, {0, 0, 0, 0});
    // The button's own image is clear, so this picture and the price draw it. Note the lower-case
    // g, against imgBigBG in the tower button.
    Picture(Node("imgBigBg", up, {0, 8}, {80, 70}), {0.35f, 0.7f, 0.35f, 1});
    GameObject* price = Node("imgSmallBg", up, {0, -34}, {80, 28});
    Picture(price, {1, 0.95f, 0.6f, 1});
    Label(Node("txtCost", price, {0, 0}, {80, 28}), 20, {118 / 255.0f, 79 / 255.0f, 0, 1});
    GameObject* sale = Node("btnSale", buttons, {0, -100}, {90, 90});
    ButtonOn(sale, {0.75f, 0.4f, 0.3f, 1});
    Label(Node("txtSale", sale, {0, -30}, {80, 28}), 20);
    ring->SetActive(false);
    auto* rings = root->AddComponent<UIOperation>();
    rings->grayMaterial = ABOperation::Load<Material>("ImageGreyMaterial", HudTemplates::kGeneral);
}

// The block stays active and holds the script and the open button, so the panel can be hidden and
// still be reopened; the close button is a child of the panel and hides with it.
void StatisticsPanel(GameObject* canvas) {
    GameObject* block = Node("UIStaticInfo", canvas, {-220, 420}, {260, 300});
    GameObject* panel = Node("talentStatisticalGo", block, {0, 0}, {260, 200});
    Picture(panel, {0.1f, 0.1f, 0.12f, 0.85f});
    auto* grid = panel->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize({260, 36});
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    Label(Node("TxtTitle", panel, {0, 0}, {260, 36}), 22);
    for (const char* row :
         {"bgAtk/TxtAtk", "bgAsp/TxtASp", "bgCrit/TxtCrit", "bgCDamage/TxtCDamage", "bgRange/TxtRange"}) {
        // Splits the path at the slash: "bgAtk/TxtAtk" gives the line bgAtk and its text TxtAtk.
        // The std::string copies supply the terminating zero that Node's name needs and a
        // string_view does not promise.
        const std::string_view path(row);
        const std::string rowName(path.substr(0, path.find('/')));
        const std::string textName(path.substr(path.find('/') + 1));
        GameObject* line = Node(rowName.c_str(), panel, {0, 0}, {260, 36});
        Label(Node(textName.c_str(), line, {0, 0}, {250, 36}), 20);
    }
    panel->SetActive(false);
    ButtonOn(Node("btnStatisticalOpen", block, {-100, 120}, {56, 56}), {0.4f, 0.4f, 0.5f, 0.9f});
    ButtonOn(Node("btnStatisticalClose", panel, {110, 0}, {40, 40}), {0.6f, 0.3f, 0.3f, 0.9f});
    block->AddComponent<UIStaticInfo>();
}

// Fills the upper canvas with the icon flights and three overlays: a marker, a banner and a
// description panel, all hidden. `energyTarget` may be null; then no target is set here, and the
// short form of EnergyAnimControler::Create flies nothing until one is.
void OverBoard(GameObject* above, GameObject* energyTarget) {
    GameObject* flights = above->GetTransform().Find("EnergyAnimControler")
                              ? &above->GetTransform().Find("EnergyAnimControler")->GetGameObject()
                              : Node("EnergyAnimControler", above, {0, 0}, {720, 1280});
    auto* anim = flights->AddComponent<EnergyAnimControler>();
    anim->prefab = lf::AssetStore::LoadTemplate<GameObject>(HudTemplates::kGeneral, "EnergyIcon");
    if (energyTarget) anim->targetPosition = &energyTarget->GetTransform();
    // Must not be empty: both Create forms start nothing without an ease. Each icon picks one of
    // the two.
    anim->CurveList = {lf::AnimationCurve::Linear(0, 0, 1, 1), lf::AnimationCurve::EaseInOut(0, 0, 1, 1)};
    GameObject* marker = Node("InvailRegion", above, {0, 0}, {64, 64});
    Picture(marker, {1, 0.25f, 0.2f, 0.8f});
    marker->SetActive(false);
    GameObject* banner = Node("imgBarrierAllClear", above, {0, 200}, {520, 120});
    Picture(banner, {0.95f, 0.8f, 0.3f, 0.95f});
    Label(Node("Text", banner, {0, 0}, {500, 110}), 36, {0.3f, 0.15f, 0, 1});
    banner->SetActive(false);
    GameObject* panel = Node("DescrPanel", above, {0, 0}, {320, 160});
    Picture(Node("Bg", panel, {0, 0}, {320, 160}), {0.1f, 0.1f, 0.12f, 0.92f});
    GameObject* content = Node("Content", panel, {0, 0}, {300, 150});
    auto* column = content->AddComponent<lf::VerticalLayoutGroup>();
    // The column sets the heights of its children but does not stretch them to fill spare room;
    // the title asks for a fixed 40.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<lf::LayoutElement>();
    Label(Node("txtTitle", content, {0, 0}, {300, 40}), 26, {1, 0.9f, 0.5f, 1})
        ->GetGameObject()
        .AddComponent<lf::LayoutElement>()
        ->SetPreferredHeight(40);
    lf::Text* body = Label(Node("txtContent", content, {0, 0}, {300, 100}), 20);
    body->SetAlignment(lf::TextAnchor::UpperLeft);
    body->GetGameObject().AddComponent<lf::LayoutElement>();
    panel->SetActive(false);
}

}  // namespace

// One builder makes both EnergyFollow forms, with text sizes 28 and 40; the lambdas supply the
// arguments that Register's pointer type has no room for. The bundle and name together are the key
// a template is loaded by.
void HudTemplates::RegisterAll() {
    Register(kGeneral, "EnergyFollow", [] {
        return BuildEnergyFollow("EnergyFollow", 28, {0.5f, 1, 0.55f, 1});
    });
    Register(kGeneral, "EnergyFollowBig", [] {
        return BuildEnergyFollow("EnergyFollowBig", 40, {1, 0.9f, 0.3f, 1});
    });
    Register(kGeneral, "CritUI", &BuildCritUI);
    Register(kGeneral, "SpeicalTalentFocus", &BuildTalentFocus);
    Register(kGeneral, "EnergyIcon", &BuildEnergyIcon);
    Register(kBattleUI, "BuildPrefab", &BuildTowerButton);
    Register(kScenePrefab, "PathTrail", &BuildPathTrail);
}

// Both Canvas and AboveCanvas must exist as children, otherwise nothing at all is built. Call it
// once per canvas parent: a second call would add another set of nodes and components.
void HudTemplates::BuildInterface(GameObject& canvasParent) {
    lf::Transform& root = canvasParent.GetTransform();
    lf::Transform* canvasT = root.Find("Canvas");
    lf::Transform* aboveT = root.Find("AboveCanvas");
    if (!canvasT || !aboveT) return;
    GameObject* canvas = &canvasT->GetGameObject();
    lf::Transform* topT = canvasT->Find("Top");
    GameObject* top = topT ? &topT->GetGameObject() : Node("Top", canvas, {0, 560}, {720, 160});
    TopBar(top);
    ProgressBar(canvas);
    FirstPause(canvas);
    GameObject* skills = Node("Skills", canvas, {0, -560}, {720, 140});
    // Left of the auto-build button (right, at the same height).
    SkillButton("Skl01", skills, {-300, 0});
    // Skill buttons 110 wide stand 115 apart and prop buttons 100 wide stand 105 apart, which
    // leaves 5 units between neighbours. Between the two groups the gap is 10, from -130 to -120.
    SkillButton("Skl02", skills, {-185, 0});
    ItemButton("Item01", skills, {-70, 0});
    ItemButton("Item02", skills, {35, 0});
    ItemButton("Item03", skills, {140, 0});
    StatisticsPanel(canvas);
    Rings(canvas);
    lf::Transform* energy = topT ? topT->Find("BgEnergy") : nullptr;
    OverBoard(&aboveT->GetGameObject(), energy ? &energy->GetGameObject() : nullptr);
}
