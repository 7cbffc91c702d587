#include "battle/stage/BattleScene.h"

#include <string>
#include <string_view>
#include <utility>

#include "battle/board/Barrier.h"
#include "battle/board/PathTrail.h"
#include "battle/hud/AutoBuildControl.h"
#include "battle/hud/BloodUI.h"
#include "battle/hud/HudTemplates.h"
#include "battle/hud/UIManager.h"
#include "battle/input/InputManager.h"
#include "battle/modes/StageManagerChallengeModel.h"
#include "battle/modes/StageManagerClimbModel.h"
#include "battle/modes/StageManagerDailyModel.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/windows/FUIManager.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/EnemyManager.h"

namespace {

using lf::GameObject;
using lf::RectTransform;
using lf::Vector2;
using lf::Vector3;

// Sorting orders of the board, back to front. The ground, the road and the seats lie under everything
// that stands on the board, the towers' plinths and art included (drawn at -301 and -300).
constexpr int kOrderBackground = -420;
constexpr int kOrderRoad = -419;
constexpr int kOrderRoadCells = -408;
constexpr int kOrderGround = -406;
constexpr int kOrderSeats = -405;
constexpr int kOrderEntry = 8;
constexpr int kOrderBarrier = 2;
constexpr int kOrderMarker = 3;
constexpr int kOrderOverlay = 40;

// The middle of the board: its 8 columns span tile cells -4 to 3, its 11 rows -5 to 5, and a tile cell's
// integers are its centre.
constexpr Vector3 kBoardCentre{-0.5f, 0, 0};

GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
}

lf::SpriteRenderer* Picture(const char* name, GameObject* parent, int order, Vector3 at = {}) {
    GameObject* go = Child(name, parent);
    go->GetTransform().SetLocalPosition(at);
    auto* renderer = go->AddComponent<lf::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    return renderer;
}

RectTransform* UiChild(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
    auto* rect = static_cast<RectTransform*>(&go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

GameObject* CanvasObject(const char* name, GameObject* parent, int order) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
    auto* canvas = go->AddComponent<lf::Canvas>();
    canvas->SetSortOrder(order);
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetScaleWithScreenSize(true);
    return go;
}

// A counter's text of the top bar.
lf::Text* HudText(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    auto* text = UiChild(name, parent, position, size)->GetGameObject().AddComponent<lf::Text>();
    text->SetFontSize(36);
    text->SetAlignment(lf::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetFitToBox(true);
    return text;
}

// A hidden developer button of the top bar with its label.
void TestButton(const char* name, GameObject* top, Vector2 position, const char* label) {
    RectTransform* rect = UiChild(name, top, position, {120, 60});
    GameObject& go = rect->GetGameObject();
    auto* image = go.AddComponent<lf::Image>();
    image->SetColor({0.2f, 0.2f, 0.2f, 0.8f});
    go.AddComponent<lf::Button>()->SetTargetGraphic(image);
    auto* text = UiChild("Text", &go, {0, 0}, {120, 60})->GetGameObject().AddComponent<lf::Text>();
    text->SetText(label);
    text->SetFontSize(24);
    text->SetAlignment(lf::TextAnchor::MiddleCenter);
    text->SetFitToBox(true);
    go.SetActive(false);
}

void BuildScene(const std::function<StageManager*(GameObject&)>& controller) {
    BattleScene::Build(controller);
}

// ---- Templates ----

// The health bar of a unit, under "AboveCanvas/UnitInfoParent": "blood" (shown and hidden) holds the
// frame whose width follows the HP with its HP and shield parts side by side; "focus" is the focus mark.
// Nothing of it takes taps, so the unit under it can be tapped.
GameObject* BuildBloodBar() {
    GameObject* root = GameObject::CreateTemplate("BloodUI", new RectTransform());
    static_cast<RectTransform&>(root->GetTransform()).SetSizeDelta({95, 14});
    RectTransform* blood = UiChild("blood", root, {0, 0}, {99, 14});
    auto* back = blood->GetGameObject().AddComponent<lf::Image>();
    back->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
    back->SetRaycastTarget(false);
    RectTransform* frame = UiChild("Frame", &blood->GetGameObject(), {0, 0}, {95, 10});
    auto* row = frame->GetGameObject().AddComponent<lf::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    for (const char* part : {"Blood", "Shield"}) {
        RectTransform* piece = UiChild(part, &frame->GetGameObject(), {0, 0}, {0, 10});
        auto* image = piece->GetGameObject().AddComponent<lf::Image>();
        image->SetColor(std::string_view(part) == "Blood" ? lf::Color{0.85f, 0.2f, 0.2f, 1}
                                                          : lf::Color{0.8f, 0.85f, 0.95f, 1});
        image->SetRaycastTarget(false);
        piece->GetGameObject().AddComponent<lf::LayoutElement>()->SetFlexibleWidth(
            std::string_view(part) == "Blood" ? 1 : 0);
    }
    RectTransform* focus = UiChild("focus", root, {0, 18}, {20, 20});
    auto* mark = focus->GetGameObject().AddComponent<lf::Image>();
    mark->SetColor({1, 0.85f, 0.2f, 1});
    mark->SetRaycastTarget(false);
    focus->GetGameObject().SetActive(false);
    root->AddComponent<BloodUI>();
    return root;
}

// A barrier of `columns` x `rows` cells: the barrier, its box on the layer "IUnit" tagged "Barrier", and
// the picture of a shape of several cells (a one-cell barrier is drawn by the ground tile map).
GameObject* BuildBarrier(const char* name, int columns, int rows) {
    GameObject* root = GameObject::CreateTemplate(name);
    root->SetTag(BattleScene::kTagBarrier);
    root->SetLayer(BattleScene::kLayerIUnit);
    auto* box = root->AddComponent<lf::BoxCollider2D>();
    box->SetSize({static_cast<float>(columns) * 0.9f, static_cast<float>(rows) * 0.9f});
    box->SetTrigger(true);
    auto* barrier = root->AddComponent<Barrier>();
    barrier->EUIPrefab = lf::AssetStore::LoadTemplate<GameObject>("ABPrefab/Common/General", "BloodUI");
    barrier->YOffest = 0.5f * static_cast<float>(rows) + 0.2f;
    GameObject* picture = GameObject::Create("Sprite", &root->GetTransform());
    picture->AddComponent<lf::SpriteRenderer>()->SetSortingOrder(kOrderBarrier);
    return root;
}

GameObject* BuildTeleport() {
    GameObject* root = GameObject::CreateTemplate("TP");
    root->AddComponent<lf::SpriteRenderer>()->SetSortingOrder(kOrderMarker);
    return root;
}

void RegisterTemplates() {
    const char* barriers = "ABPrefab/Barrier/Common";
    HudTemplates::RegisterAll();
    if (!lf::AssetStore::HasTemplate("ABPrefab/Common/General", "BloodUI"))
        lf::AssetStore::RegisterTemplate("ABPrefab/Common/General", "BloodUI", &BuildBloodBar);
    if (!lf::AssetStore::HasTemplate("ABPrefab/Common/General", "TP"))
        lf::AssetStore::RegisterTemplate("ABPrefab/Common/General", "TP", &BuildTeleport);
    struct Shape {
        const char* name;
        int columns, rows;
    };
    for (Shape shape : {Shape{"BarrierOri", 1, 1}, Shape{"BarrierHorizontal", 2, 1},
                        Shape{"BarrierVertical", 1, 2}, Shape{"BarrierQuadrate", 2, 2}}) {
        if (lf::AssetStore::HasTemplate(barriers, shape.name)) continue;
        lf::AssetStore::RegisterTemplate(
            barriers, shape.name, [shape] { return BuildBarrier(shape.name, shape.columns, shape.rows); });
    }
}

}  // namespace

void BattleScene::DefineLayers() {
    BattleLayers::Define();
}

StageManager* BattleScene::Build(const std::function<StageManager*(GameObject&)>& controller) {
    DefineLayers();
    // The physics grid covers the board with a margin.
    lf::Physics2D::SetGrid({-7, -10, 13, 20}, 1);

    // The tile grid: cell (x, y) centred on the world point (x, y).
    GameObject* grid = GameObject::Create(kGrid);
    grid->AddComponent<lf::Grid>();
    grid->GetTransform().SetPosition({-0.5f, -0.5f, 0});
    Child(kRoadTilemap, grid)->AddComponent<lf::Tilemap>()->SetSortingOrder(kOrderRoadCells);
    auto* ground = Child(kTilemap, grid)->AddComponent<lf::Tilemap>();
    ground->SetSortingOrder(kOrderGround);
    GameObject* seatObject = Child(kSeatTilemap, grid);
    seatObject->SetTag(kTagSeat);
    seatObject->SetLayer(kLayerSeat);
    seatObject->AddComponent<lf::Tilemap>()->SetSortingOrder(kOrderSeats);
    seatObject->AddComponent<lf::TilemapCollider2D>()->SetTrigger(true);

    // The board's pictures, the dark overlay over them and the cave's marker.
    Picture(kBackground, nullptr, kOrderBackground, kBoardCentre);
    Picture(kRoad, nullptr, kOrderRoad, kBoardCentre);
    Picture(kBlackground, nullptr, kOrderOverlay, kBoardCentre)->SetColor(lf::Color::Clear());
    GameObject* entry = Child(kEntry, nullptr);
    Picture("EntrySprite", entry, kOrderEntry);

    // The parents of what the battle places.
    GameObject* sceneObj = Child(kSceneObj, nullptr);
    for (const char* name : {"SeatParent", "BarrierParent", "TowerParent", "BulletParent", "EffectParent"})
        Child(name, sceneObj);
    Child(kHeroParent, nullptr);

    // The camera rig and the interface.
    GameObject* canvasParent = Child(kCanvasParent, nullptr);
    GameObject* rig = Child("CameraParent", canvasParent);
    rig->GetTransform().SetPosition(kBoardCentre + Vector3{0, 0, -10});
    GameObject* mainCamera = Child("Main Camera", rig);
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<lf::Camera>()->SetOrthographicSize(BattleScene::kCameraSize);
    GameObject* aboveCamera = Child("Above Camera", rig);
    auto* above = aboveCamera->AddComponent<lf::Camera>();
    above->SetOrthographicSize(BattleScene::kCameraSize);
    above->SetDepth(1);
    above->SetCullingMask(0);

    GameObject* canvas = CanvasObject("Canvas", canvasParent, 10);
    RectTransform* top = UiChild("Top", canvas, {0, kTopY}, {720, 160});
    RectTransform* energyBg = UiChild("BgEnergy", &top->GetGameObject(), {-120, 0}, {200, 64});
    energyBg->GetGameObject().AddComponent<lf::Image>()->SetColor({0.1f, 0.15f, 0.1f, 0.7f});
    HudText("txtEnergy", &energyBg->GetGameObject(), {0, 0}, {200, 64});
    RectTransform* waveBg = UiChild("BgWave", &top->GetGameObject(), {120, 0}, {200, 64});
    waveBg->GetGameObject().AddComponent<lf::Image>()->SetColor({0.1f, 0.15f, 0.1f, 0.7f});
    HudText("txtWave", &waveBg->GetGameObject(), {0, 0}, {200, 64});
    TestButton("BtnWin", &top->GetGameObject(), {-280, 0}, "Win");
    TestButton("BtnQuick", &top->GetGameObject(), {280, 0}, "x8");
    RectTransform* boss = UiChild("BossArrived", canvas, {0, 100}, {720, 240});
    UiChild("imgArriveText", &boss->GetGameObject(), {0, 0}, {480, 160})
        ->GetGameObject()
        .AddComponent<lf::Image>();
    boss->GetGameObject().SetActive(false);
    AutoBuildControl::CreateButton(canvas->GetTransform());
    GameObject* aboveCanvas = CanvasObject("AboveCanvas", canvasParent, 20);
    UiChild("UnitInfoParent", aboveCanvas, {0, 0}, {720, 1280});
    UiChild("EnergyAnimControler", aboveCanvas, {0, 0}, {720, 1280});
    CanvasObject("EndCanvas", canvasParent, 30);
    GameObject* windows = CanvasObject("WindowCanvas", canvasParent, 40);
    // The interface's parts, then the controller of the interface, which finds them when it wakes.
    HudTemplates::BuildInterface(*canvasParent);
    // The bubble beside the first-pause prompt keeps its gap from the prompt's centre: the gap is the
    // usual 10 past half the prompt's button, so neither the bubble nor its arrow covers the button's label.
    UIManager* ui = canvasParent->AddComponent<UIManager>();
    ui->bubbleOffest = HudTemplates::kPromptButtonSize / 2 + 10;
    Child("FUIManager", canvasParent)->AddComponent<FUIManager>()->mTransParent = &windows->GetTransform();

    // The battle pool and services, then the controller, which finds everything above when it wakes.
    Child("PoolManager", nullptr)->AddComponent<PoolManager>();
    Child("TowerManager", nullptr)->AddComponent<TowerManager>();
    Child("EnemyParent", nullptr);
    Child("EnemyManager", nullptr)->AddComponent<EnemyManager>();
    Child("InputManager", nullptr)->AddComponent<InputManager>();
    GameObject* root = GameObject::Create(kController);
    PathTrail* trail = root->AddComponent<PathTrail>();
    trail->prefab = lf::AssetStore::LoadTemplate<GameObject>(HudTemplates::kScenePrefab, "PathTrail");
    StageManager* stage = controller(*root);
    if (stage) stage->pathTrail = trail;
    return stage;
}

namespace lanternfield {

void RegisterBattleScenes() {
    RegisterTemplates();
    // Each scene's controller is its battle mode.
    using Controller = StageManager* (*)(GameObject&);
    const std::pair<const char*, Controller> scenes[] = {
        {"NormalStage", [](GameObject& root) { return root.AddComponent<StageManager>(); }},
        {"ChallengeStage",
         [](GameObject& root) -> StageManager* { return root.AddComponent<StageManagerChallengeModel>(); }},
        {"ClimbStage",
         [](GameObject& root) -> StageManager* { return root.AddComponent<StageManagerClimbModel>(); }},
        {"DailyStage",
         [](GameObject& root) -> StageManager* { return root.AddComponent<StageManagerDailyModel>(); }},
    };
    for (const auto& [name, controller] : scenes)
        lf::SceneManager::Register(name, [controller](lf::Scene&) { BuildScene(controller); });
}

}  // namespace lanternfield
