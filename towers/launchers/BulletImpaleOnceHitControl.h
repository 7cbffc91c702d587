#pragma once

#include "towers/launchers/BulletImpaleControl.h"

// The spear's flight with a bullet that stops at its first contact of any kind: its relay is a
// BulletTriggerOnceHit whose after-contact callback sets the flight's stop flag. The flag is read at the
// flight's next step, so every contact reported before it (two units touched in the same physics step)
// is struck. The direction is measured from the launcher's own object (the tower), so a fan of aim points
// set out from the tower leaves the fire position as parallel lines. Reports and hit effects are the
// spear's.
class BulletImpaleOnceHitControl : public BulletImpaleControl {
  public:
    BulletImpaleOnceHitControl() = default;
    BulletImpaleOnceHitControl(const BulletImpaleOnceHitControl& other) = default;

    lf::Routine SetTargetYiled(lf::Vector3 targetV3, HitAction onHit, bool isCrit, FlightAction onBegin,
                               FlightAction onLost, AfterAction onAfter) override;
    // A bullet switched on with its BulletTriggerOnceHit (handed back as `relay`); a new bullet's first
    // child has its rotation reset.
    lf::GameObject* GetBulletTriggerGo(BulletTrigger*& relay) override;

    using BulletImpaleControl::SetTargetYiled;
};
