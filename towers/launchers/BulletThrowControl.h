#pragma once

#include "engine/tween/AnimationCurve.h"
#include "towers/launchers/BulletControl.h"

// A bullet thrown in an arc to a point scattered up to RandomRadius on each axis about the target's hit
// position: its x moves there at constant speed while its y rises to YOffest above the higher end and falls
// to the landing point (two eased moves, one after the other). It does not follow the target and is never
// lost; `atkInterval` seconds of game time after the horizontal move ends it reports with no unit at the
// bullet's position, and the owner damages the area. The moves run on the tween library, on game time.
class BulletThrowControl : public BulletControl {
  public:
    BulletThrowControl() = default;
    BulletThrowControl(const BulletThrowControl& other);

    // ---- Fields (template-set) ----
    float atkInterval = 1;
    float YOffest = 2;
    lf::AnimationCurve curveY1;  // the rise; empty: the library's default easing
    lf::AnimationCurve curveY2;  // the fall
    float RandomRadius = 1;

    lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE, HitAction onHit,
                               bool isCrit, FlightAction onBegin, FlightAction onLost,
                               AfterAction onAfter) override;
};
