#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

// The crit tower: a crit shot flies from a second launcher with its own projectile and hit effect (the
// asset's `bulletOther1` and `bulletOther2`), always carrying the crit flag; every other shot flies from
// the tower's launcher and never does. Both launchers keep two bullets and two hit effects ready and
// follow the tower's projectile speed.
class TowerCriter : public Tower {
  public:
    TowerCriter() = default;
    TowerCriter(const TowerCriter& other) : Tower(other) {}

    lf::Ref<BulletControl> bulletControl2;  // the crit launcher, added at set-up

    void InitBulletControl() override;
    void SetBulletFlySpeed(float fix) override;
    lf::Routine Fight() override;
};
