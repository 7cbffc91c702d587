#pragma once

#include <memory>

#include "towers/launchers/BulletControl.h"

class BulletTrigger;

// The spear: a bullet flown in a straight line at constant speed through its aim point and beyond, without
// homing, whose collider relay (BulletTrigger) reports every unit it crosses. It is taken back when its
// flight time (MaxFlyDuration seconds of game time) runs out or when it touches the barrier its owner is
// focused on (FocusBarrierID, that barrier's transform id; written by the owner before each shot). The
// lost callback is never called.
//
// `useOnHit` and `FocusBarrierID` belong to the launcher: a report uses the values present when it comes,
// so the latest shot's callback and focus apply to every bullet in the air.
class BulletImpaleControl : public BulletControl {
  public:
    BulletImpaleControl() = default;
    BulletImpaleControl(const BulletImpaleControl& other);

    // ---- Fields (template-set unless noted) ----
    float MaxFlyDuration = 5;
    bool StopLookAt = false;
    int FocusBarrierID = 0;  // written by the owner
    HitAction useOnHit;      // the latest shot's hit callback

    // ---- Virtual operations, in slot order (after the base's) ----
    // Reads the unit's hit position once (the transform's position without a unit) and flies there.
    void SetTarget(lf::Transform* target, IUnit* targetE, HitAction onHit, bool isCrit, FlightAction onBegin,
                   FlightAction onLost, AfterAction onAfter) override;
    // The point form.
    virtual void SetTarget(lf::Vector3 targetV3, HitAction onHit, bool isCrit, FlightAction onBegin,
                           FlightAction onLost, AfterAction onAfter);
    virtual lf::Routine SetTargetYiled(lf::Vector3 targetV3, HitAction onHit, bool isCrit,
                                       FlightAction onBegin, FlightAction onLost, AfterAction onAfter);
    // The relay's report: the owner's hit callback, then a hit effect at the unit (none without a unit).
    virtual void SendDamage(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3);
    virtual void DisplayHitGo(lf::Vector3 position);
    // A bullet switched on (a new one at the fire position, a free one where it is) and its relay.
    virtual lf::GameObject* GetBulletTriggerGo(BulletTrigger*& relay);

    using BulletControl::SetTargetYiled;

  protected:
    // The flight of one bullet in `direction` (x and y) until it is stopped, its time runs out or it is
    // switched off from outside; then it is parked at the fire position and the after callback gets the
    // last position. With `spin`, its first child turns by the game speed x rotationSp each frame.
    lf::Routine Fly(lf::Ref<lf::GameObject> bullet, std::shared_ptr<bool> stop, lf::Vector3 direction,
                    AfterAction onAfter, bool spin);
    // A barrier-hit or after-contact callback that sets the flight's stop flag.
    FlightAction Stopper(const std::shared_ptr<bool>& stop);
    // The relay of a bullet, added when its template carries none.
    template <class Relay>
    static Relay* RelayOf(lf::GameObject& bullet);
    // The shared taking rule of a bullet with a relay; `resetRotation` resets a new bullet's first child.
    lf::GameObject* TakeRelayBullet(bool resetRotation);
};
