#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Camera;
class GameObject;
class LayoutElement;
class RectTransform;
class Transform;
}  // namespace lf
class IUnit;

// The health bar over an enemy or a barrier: its frame is (hp + shield) / full hp of 95 wide (never more),
// split into an HP part and a shield part by their shares, with the roster's focus mark. An enemy's bar
// follows the enemy's child "HpBarRoot/HpBar" every frame and goes when that point is gone; a barrier's
// bar stands `YOffect` world units above the barrier and hides 3 s of game time after its last refresh.
//
// Pooled: every Init starts a life afresh. Its parts are found by name when it wakes: "blood" (the bar
// shown and hidden), "blood/Frame" (the frame whose width follows the HP) with "Blood" and "Shield"
// (layout elements), and "focus".
class BloodUI : public lf::Component {
  public:
    BloodUI() = default;
    BloodUI(const BloodUI& other) : lf::Component(other), oriWidth(other.oriWidth) {}

    // ---- Fields ----
    lf::Ref<lf::LayoutElement> LEBlood;
    lf::Ref<lf::LayoutElement> LEShield;
    lf::Ref<lf::RectTransform> parentRect;
    float oriWidth = 95;
    lf::Ref<lf::GameObject> blood;
    lf::Ref<lf::GameObject> focus;
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> tr;
    lf::Ref<IUnit> targetE;
    lf::RoutineHandle RefreshCor;
    lf::RoutineHandle uiCor;
    float durationDelta = 0;
    bool isBarrier = false;

    // The barrier form: the bar over `unitTransform`, raised by `YOffect` world units; no follow.
    void Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit, float YOffect);
    // The enemy form: the bar follows the unit's "HpBarRoot/HpBar" (the given transform when it has none).
    void Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit);
    // Places and sizes the bar; a barrier's bar hides 3 s of game time after this.
    void RefreshNow();
    void SetBlood(bool set);
    void SetFocus(bool set);
    void StartFollow();
    // Stops following after a last refresh.
    void StopFollow();

    bool IsShown() const;
    // The frame's width and the shield's share as last refreshed.
    float Width() const { return width_; }
    float ShieldShare() const { return shieldShare_; }

  protected:
    void Awake() override;

  private:
    lf::Routine Follow();
    lf::Routine FadeOut();
    // `world` through the camera into the bar's parent's space.
    bool ToParentSpace(lf::Vector3 world, lf::Vector2& local) const;

    lf::Vector3 bloodHome_;
    float width_ = 0;
    float shieldShare_ = 0;
};
