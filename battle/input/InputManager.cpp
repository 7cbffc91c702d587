#include "battle/input/InputManager.h"

#include "battle/hud/UIAutoBuild.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/stage/BattleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/ui/EventSystem.h"
#include "foundation/text/RVLocalization.h"
#include "towers/core/TowerManager.h"

namespace {

// The input manager of the running battle, renewed at every engine reset.
struct InputManagerState {
    lf::Ref<InputManager> instance;
};

InputManagerState& State() {
    return lf::ModuleState<InputManagerState>();
}

}  // namespace

InputManager* InputManager::Instance() {
    return State().instance.Get();
}

void InputManager::SetCurrentSelectedGameObject(lf::GameObject* go) {
    currentSelectedGameObject = go;
}

void InputManager::Awake() {
    State().instance = this;
}

void InputManager::Start() {
    mainCam = lf::Camera::Main();
    maskTower = lf::LayerMask::GetMask({"IUnit", "Hero", "Seat"});
    if (lf::GameObject* grid = lf::GameObject::Find(BattleScene::kGrid))
        TileGrid = grid->GetComponent<lf::Grid>();
}

void InputManager::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

bool InputManager::OnClickDown() {
    return lf::Input::TouchCount() > 0 && lf::Input::GetTouch(0).phase == lf::TouchPhase::Began;
}

bool InputManager::OnClickUp() {
    return lf::Input::TouchCount() > 0 && lf::Input::GetTouch(0).phase == lf::TouchPhase::Ended;
}

bool InputManager::ClickOnUI() {
    return lf::Input::TouchCount() > 0 &&
           lf::EventSystem::IsPointerOverGameObject(lf::Input::GetTouch(0).fingerId);
}

lf::Vector2 InputManager::PointerPosition() {
    return lf::Input::TouchCount() > 0 ? lf::Input::GetTouch(0).position : lf::Input::MousePosition();
}

bool InputManager::RayHit2D(uint32_t mask, lf::RaycastHit2D& hit) const {
    lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
    if (!camera) return false;
    const lf::Vector2 screen = PointerPosition();
    const lf::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    hit = lf::Physics2D::Raycast({world.x, world.y}, {0, 0}, 20, mask);
    return static_cast<bool>(hit);
}

void InputManager::Update() {
    // Where the tap began, noted also while the board is off or held: a tap begun over the interface
    // stays the interface's when the hold ends before its release.
    if (OnClickDown()) onUIDown = ClickOnUI();
    // Off, or held by the guide.
    if (!running || isStop) return;
    // Only a finished tap counts.
    if (!OnClickUp()) return;
    // An interface tap only lets go of the pressed control.
    if (onUIDown || ClickOnUI() || currentSelectedGameObject) {
        currentSelectedGameObject = nullptr;
        return;
    }
    // With a ring open the tap is spent on closing it.
    if (opening) {
        if (UIManager* ui = UIManager::Instance())
            if (::UIOperation* rings = ui->UIOperation.Get()) rings->CloseOpeningWindow();
        currentSelectedGameObject = nullptr;
        opening = false;
        return;
    }
    // Otherwise the tap goes to the board: a seat opens its ring, a barrier or an enemy takes the focus,
    // and a tap on nothing is marked.
    BoardTap();
    currentSelectedGameObject = nullptr;
}

void InputManager::BoardTap() {
    lf::RaycastHit2D hit;
    if (!RayHit2D(maskTower, hit)) {
        const lf::Vector2 screen = PointerPosition();
        if (UIManager* ui = UIManager::Instance()) ui->ClickInvalidRegion({screen.x, screen.y, 0});
        return;
    }
    if (UIAutoBuild* autoBuild = UIAutoBuild::Instance(); autoBuild && autoBuild->inBuild) {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowCommonMsg(RVLocalization::GetText("UIManager_InBuild"));
        return;
    }
    const lf::GameObject& target = hit.collider->GetGameObject();
    lf::Vector3Int cell;
    if (TileGrid) cell = TileGrid->WorldToCell({hit.point.x, hit.point.y, 0});
    TowerManager* roster = TowerManager::Instance();
    if (target.CompareTag(BattleScene::kTagBarrier) || target.CompareTag(BattleScene::kTagEnemy)) {
        if (roster) roster->WhenClickFocus(hit);
    } else if (target.CompareTag(BattleScene::kTagSeat)) {
        opening = true;
        if (roster) roster->WhenClickSeat(hit, cell);
    }
}
