#pragma once

#include <vector>

#include "towers/launchers/BulletControl.h"

// The delayed launcher: the muzzle flash shows first and the homing bullet leaves the fire position
// `waitForHead` seconds of game time later, then flies and hits as the base's (without turning its
// "BulletLookAt" part).
//
// During the wait the bullet is switched off but reserved: another shot of this launcher takes another
// bullet, so two shots never share one. A target gone or dead by the end of the wait is never flown at:
// the shot ends there as lost (lost, then after callback with the fire position), without a hit effect.
class BulletControlWaitForHead : public BulletControl {
  public:
    BulletControlWaitForHead() = default;
    BulletControlWaitForHead(const BulletControlWaitForHead& other);

    float waitForHead = 0.1f;

    lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE, HitAction onHit,
                               bool isCrit, FlightAction onBegin, FlightAction onLost,
                               AfterAction onAfter) override;
    // The base taking rule, passing over the bullets reserved by shots still waiting.
    lf::GameObject* GetBulletGo() override;

  private:
    bool Reserved(const lf::GameObject* bullet) const;

    std::vector<lf::Ref<lf::GameObject>> reserved_;
};
