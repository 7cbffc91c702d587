#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "towers/launchers/BulletControl.h"

namespace lf {
class Collider2D;
}

// A collider relay on a flying or placed object (a piercing bullet, a boomerang, a split-off child, an
// animated part, a prop's bomb): each collider that enters the object's trigger is reported to the hit
// callback its launcher gave it, with the unit found on the other collider's own transform (or none), hit
// kind 0, the crit flag and the relay's world position at that moment. The relay decides nothing about
// damage. Launchers set its values every time they send the object out; it keeps the last ones.
//
// Contacts with barriers are dropped entirely while `noBarrier` is set; otherwise a contact with the
// barrier the tower is focused on (FocusBarrierID, its transform's id; 0 for none) also calls the
// barrier-hit callback, after its report.
class BulletTrigger : public lf::Component, public lf::ITriggerListener {
  public:
    BulletTrigger() = default;
    BulletTrigger(const BulletTrigger& other) : lf::Component(other), lf::ITriggerListener(other) {}

    HitAction action;
    FlightAction actionHit;
    int FocusBarrierID = 0;
    bool noBarrier = false;
    bool isCrit = false;

    // ---- Virtual operations, in slot order ----
    virtual void SetVariant(bool isCrit, int FocusBarrierID, bool noBarrier);
    virtual void SetTriggerAction(HitAction action, FlightAction actionHitBarrier);
    // The trigger-enter step.
    void OnTriggerEnter2D(lf::Collider2D* other) override;

  protected:
    // The unit on the other collider's own transform; none when it carries none.
    static IUnit* UnitOf(lf::Collider2D* other);
};
