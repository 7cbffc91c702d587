#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletBoomerang;

// The boomerang tower: each attack throws a boomerang (BulletBoomerang) on a full circle through the point
// where the target stood at the start of the wind-up; it flies there even if the target died meanwhile.
// Once a special talent has armed it (spPercent and InitSuperPowerBullet), a second boomerang turning the
// other way follows on a chance, with the same crit flag. The hits are the base tower's.
class TowerBoomerang : public Tower {
  public:
    TowerBoomerang() = default;
    TowerBoomerang(const TowerBoomerang& other) : Tower(other) {}

    lf::Ref<BulletBoomerang> bulletBoom;   // the tower's launcher
    lf::Ref<BulletBoomerang> bulletBoom2;  // the mirrored second launcher; none until armed
    float spPercent = 0;                   // chance of the second boomerang

    void InitBulletControl() override;
    void SetBulletFlySpeed(float fix) override;
    lf::Routine Fight() override;

    // Adds and sets up the second, mirrored launcher (the special talent calls it after setting spPercent).
    void InitSuperPowerBullet();
};
