#pragma once

#include <unordered_set>

#include "towers/launchers/BulletControl.h"

class BulletTrigger;

// The boomerang: a bullet thrown on one full circle through the aim point and back to the fire position
// in a fixed 1.2 seconds of game time (300 degrees a second), hitting every unit its collider relay
// (BulletTrigger) touches on the way, each unit at most once per throw; barriers are struck like enemies
// and never stop it. The flight neither homes nor reads flySpeed. The circle passes through the fire
// position; its centre is the midpoint of the fire position and the aim point, or, for an aim point
// nearer than 1.5, the point 1.5 from the fire position towards it (straight to the right for an aim at
// the fire position itself).
//
// `targetSet` and `useOnHit` belong to the launcher and are renewed by every throw: a second throw
// started while the first still flies lets the first strike again what it already struck.
class BulletBoomerang : public BulletControl {
  public:
    // Seconds of one throw and its turning speed in degrees a second.
    static constexpr float kThrowDuration = 1.2f;
    static constexpr float kTurnSpeed = 300;
    // The smallest distance from the fire position to the circle's centre.
    static constexpr float kMinRadius = 1.5f;

    BulletBoomerang() = default;
    BulletBoomerang(const BulletBoomerang& other);

    // ---- Fields ----
    float distanceEach = 3;  // written by the owner from its per-level value 1; the flight ignores it
    bool negative = false;   // turn clockwise (seen along the view axis)
    std::unordered_set<int> targetSet;  // transform ids of the units struck in the current throw
    HitAction useOnHit;                 // the latest throw's hit callback

    // ---- Virtual operations, in slot order ----
    // The base set-up, then an empty targetSet.
    void Init(lf::Ref<lf::GameObject> bulletEffectPrefab, lf::Ref<lf::GameObject> hitEffect,
              lf::Transform* bulletParent, lf::Transform* firePosition, float flySpeed, int bulletCount,
              int hitCount, lf::Ref<lf::GameObject> muzzleEffectPrefab, float stopDistance) override;
    // One throw towards `targetV3`; `targetE` and the lost callback are not used. The after callback
    // takes no arguments.
    virtual void SetTarget(lf::Vector3 targetV3, IUnit* targetE, HitAction onHit, bool isCrit,
                           FlightAction onBegin, FlightAction onLost, FlightAction onAfter);
    virtual lf::Routine SetTargetYiled(lf::Vector3 targetV3, HitAction onHit, bool isCrit,
                                       FlightAction onBegin, FlightAction onAfter);
    // The relay's report: a live unit not yet struck in this throw goes to useOnHit, then a hit effect is
    // shown at it.
    virtual void SendDamage(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3);
    virtual void DisplayHitGo(lf::Vector3 position);
    // The base taking rule with the bullet always switched on, and its relay (added when its template
    // carries none).
    virtual lf::GameObject* GetBulletTriggerGo(BulletTrigger*& relay);

    using BulletControl::SetTarget;
    using BulletControl::SetTargetYiled;

    // The centre of a throw's circle from the fire position towards the aim point (in the view plane).
    static lf::Vector3 CircleCentre(lf::Vector3 fire, lf::Vector3 aim);
};
