#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletAreaControl;

// A blast tower: while an enemy, or the focused barrier, stands in its range it plays its attack and
// releases a blast about itself (a BulletAreaControl), which hits every enemy and every barrier in range
// at the moment of the blast, each through its own damage chain, with the asset's debuff itself; the
// after-hit hooks run once per blast, with no unit. It never turns. With `noDamage` (set on the template)
// it deals no damage but still shows its hits, debuffs and runs its hooks. The blast grows to half the
// range at each level-up (scale 1 before the first).
class TowerArea : public Tower {
  public:
    TowerArea() = default;
    TowerArea(const TowerArea& other) : Tower(other), noDamage(other.noDamage) {}

    bool noDamage = false;  // template-set
    lf::Ref<BulletAreaControl> areaer;

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    void SetPuppetAnim() override {}
    void SetFirePosition() override {}
    void LevelUp(float nextCost) override;
    lf::Routine Fight() override;

    // ---- Added virtual operations ----
    // One attack: animation, wind-up, blast.
    virtual lf::Routine AreaAtkOperation();
    virtual bool ShouldBeArea();
    // The blast's hit callback (no unit, the blast's transform): the tower finds its targets itself.
    virtual void DamageAreaEnemy(IUnit* e, int type, bool isCrit, lf::Transform* bullet);
};
