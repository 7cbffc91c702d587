#pragma once

#include "engine/tween/AnimationCurve.h"
#include "towers/launchers/BulletControl.h"

// A bullet moved to a given point in `flyDuration` seconds (eased by `curve` when the template sets one),
// which reports `effDuration` seconds after it arrives: a hit effect at the point, then the hit callback
// with no unit and the point, whatever stands there; the bullet is switched off where it is. The move
// and the wait are one tween sequence on game time, which ends quietly with the launcher.
class BulletTossControl : public BulletControl {
  public:
    BulletTossControl() = default;
    BulletTossControl(const BulletTossControl& other);

    // ---- Fields (template-set) ----
    float flyDuration = 1;
    lf::AnimationCurve curve;
    float effDuration = 0.5f;

    // The point form; returns at once. The lost and after callbacks are not called.
    virtual void SetTarget(lf::Vector3 targetPoint, HitAction onHit, bool isCrit, FlightAction onBegin,
                           FlightAction onLost, AfterAction onAfter);

    using BulletControl::SetTarget;
};
