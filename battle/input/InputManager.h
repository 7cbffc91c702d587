#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"

namespace lf {
class Camera;
class GameObject;
class Grid;
}  // namespace lf

// The board's touch input of one battle scene. Once a frame it decides whether a finished tap belongs to
// the board and what it hit: a seat opens a ring through the tower roster, an enemy or a barrier toggles
// the towers' focus, empty board shows the invalid-tap marker, and while a ring is open the next board tap
// only closes it. A tap that began over the interface, ends over it, or went to a pressed interface
// control (`CurrentSelectedGameObject`) is the interface's.
//
// A component of the battle scene: Instance() is set when it wakes and cleared when it goes. Board input
// starts off; the battle turns it on (SetRunnning) and the guide holds it (SetStop).
class InputManager : public lf::Component {
  public:
    static InputManager* Instance();

    InputManager() = default;
    InputManager(const InputManager& other) : lf::Component(other) {}

    // ---- Fields ----
    lf::Ref<lf::Camera> mainCam;
    // The layers "IUnit", "Hero" and "Seat".
    uint32_t maskTower = 0;
    // A ring was opened by a seat tap: the next board tap closes it.
    bool opening = false;
    lf::Ref<lf::Grid> TileGrid;
    bool running = false;
    bool isStop = false;
    lf::Ref<lf::GameObject> currentSelectedGameObject;
    bool onUIDown = false;

    void SetRunnning(bool set) { running = set; }
    void SetStop(bool set) { isStop = set; }
    void ClearCancelAction() { opening = false; }
    lf::GameObject* CurrentSelectedGameObject() const { return currentSelectedGameObject.Get(); }
    void SetCurrentSelectedGameObject(lf::GameObject* go);
    void ReturnClick() { currentSelectedGameObject = nullptr; }

    // The first touch has just begun / just ended; the first touch is over the interface.
    static bool OnClickDown();
    static bool OnClickUp();
    static bool ClickOnUI();
    // The pointer's board point (through the main camera) and the collider under it on `mask`.
    bool RayHit2D(uint32_t mask, lf::RaycastHit2D& hit) const;
    // The current pointer position on the screen (pixels, y down).
    static lf::Vector2 PointerPosition();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    // A finished tap on the board.
    void BoardTap();
};
