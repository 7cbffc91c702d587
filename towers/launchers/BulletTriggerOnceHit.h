#pragma once

#include "towers/launchers/BulletTrigger.h"

// A relay that reports every contact but the collider of one ignored transform (`ignoreId`, its
// instance id), and calls its after-contact callback after each report: the piercing launchers stop the
// object at its first contact with it. Barriers and the focus play no part.
class BulletTriggerOnceHit : public BulletTrigger {
  public:
    BulletTriggerOnceHit() = default;
    BulletTriggerOnceHit(const BulletTriggerOnceHit& other) = default;

    int ignoreId = 0;

    void SetVariant(bool isCrit, int FocusBarrierID, bool noBarrier) override;
    void OnTriggerEnter2D(lf::Collider2D* other) override;
    // Stores the ignored transform's id, the hit callback and the after-contact callback.
    void SetTriggerAction(int ignoreID, HitAction action, FlightAction actionHit);
    using BulletTrigger::SetTriggerAction;
};
