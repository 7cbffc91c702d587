#pragma once

#include "engine/core/Ref.h"
#include "towers/launchers/BulletControl.h"

class BulletTrigger;

// The bouncing ball of a hero skill: one ball at a time flies straight from the fire position, ignores
// barriers (they neither take its hits nor stop it) and reports every other contact to its owner, who may
// turn it towards the next enemy (SetTargetContinue, which restarts its flight time) or end it by writing
// a huge value into `flyDetla`. The ball is switched off where it is when its time runs out.
class BulletImpaleHoodleControl : public BulletControl {
  public:
    // The owner's hit callback: (unit or none, hit kind, crit flag); no position.
    using HoodleHit = Delegate<void(IUnit*, int, bool)>;

    BulletImpaleHoodleControl() = default;
    BulletImpaleHoodleControl(const BulletImpaleHoodleControl& other);

    float MaxFlyDuration = 5;
    int FocusBarrierID = 0;
    HoodleHit useOnHit;
    lf::Vector3 flyDir;
    lf::Ref<lf::GameObject> bulletNow;
    lf::Ref<BulletTrigger> triggerNow;
    float flyDetla = 0;

    // ---- Virtual operations (after the base's) ----
    virtual void SendDamage(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3);
    virtual void DisplayHitGo(lf::Vector3 position);
    virtual lf::GameObject* GetBulletTriggerGo(BulletTrigger*& relay);

    // Throws the ball towards `targetV3` (taken at depth 0) from the launcher's own object. A ball still
    // in flight is taken back first: the launcher flies one ball at a time.
    void SetTarget(lf::Vector3 targetV3, HoodleHit onHit);
    lf::Routine SetTargetYiled(lf::Vector3 targetV3, HoodleHit onHit);
    // Turns the ball in flight towards `targetV3` and restarts its flight time.
    void SetTargetContinue(lf::Vector3 targetV3);

    using BulletControl::SetTarget;
    using BulletControl::SetTargetYiled;

  private:
    lf::RoutineHandle flight_;
};
