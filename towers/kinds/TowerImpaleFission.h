#pragma once

#include "engine/core/Ref.h"
#include "towers/kinds/TowerImpale.h"

class BulletImpaleFissionControl;

// An impale tower whose spear also sends out a child from every unit it pierces (a
// BulletImpaleFissionControl). A child hit runs the damage chain (the before-hit hooks and the crit of
// the shot) and deals that x value1 of the current level; no debuff, sound or after-hit hook.
class TowerImpaleFission : public TowerImpale {
  public:
    TowerImpaleFission() = default;
    TowerImpaleFission(const TowerImpaleFission& other) : TowerImpale(other) {}

    lf::Ref<BulletImpaleFissionControl> impalerF;

    void InitBulletControl() override;

    // The child-hit callback.
    void SendChildDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3);
};
