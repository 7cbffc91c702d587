#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletFissionControl;

// A fission tower: its aimed projectile (a BulletFissionControl) splits on impact into as many children
// as the whole part of value1 at the current level (0.9 gives none), each homing on another unit of the
// struck unit's sort. A child hit runs the damage chain (the before-hit hooks and the crit of the shot)
// and deals that x (value2 + spAddDamage), with the "_hitSmall" sound; no debuff and no after-hit hook.
class TowerFission : public Tower {
  public:
    TowerFission() = default;
    TowerFission(const TowerFission& other) : Tower(other) {}

    lf::Ref<BulletFissionControl> bullet;
    float spAddDamage = 0;  // set by a talent

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    void LevelUp(float nextCost) override;

    // ---- Added ----
    // The sound towerID + "_hitSmall", when there is one.
    virtual void AtkChildHitSmall();

    // The child-hit callback.
    void SendChildDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3);

  private:
    void SetFissionCount();
};
