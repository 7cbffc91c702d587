#pragma once

#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "towers/launchers/BulletControl.h"

// A straight shot without flight: `waitForRaycast` seconds of game time after the shot it sweeps a circle
// of radius `bulletWeight` from the fire position along the direction to the aim point, `bulletDistance`
// long, against the layer "IUnit", and strikes every live unit on that line once, nearest first, enemies
// and barriers alike, whatever lies behind the aim point. The optional bullet object stays
// `waitForClose` seconds after the strike.
class BulletRaycast : public BulletControl {
  public:
    BulletRaycast() = default;
    BulletRaycast(const BulletRaycast& other);

    // ---- Fields (template-set; the ray towers write the width and the length) ----
    float waitForRaycast = 0.1f;
    float waitForClose = 0.5f;
    float bulletWeight = 0.3f;
    float bulletDistance = 30;

    // The sweep: every hit on "IUnit" along `dir` from `ori`, nearest first.
    virtual std::vector<lf::RaycastHit2D> CastTarget(lf::Vector3 ori, lf::Vector3 dir);

    // Starts one ray at `target`; the lost and after callbacks are not used.
    void SetTarget(bool hasBullet, lf::Vector3 target, HitAction onHit, bool isCrit, FlightAction onBegin,
                   FlightAction onLost, AfterAction onAfter);
    lf::Routine SetTargetYiled(bool hasBullet, lf::Vector3 target, HitAction onHit, bool isCrit,
                               FlightAction onBegin);

    using BulletControl::SetTarget;
    using BulletControl::SetTargetYiled;
};
