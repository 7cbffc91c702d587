#pragma once

#include "towers/kinds/TowerSplash.h"

// A splash tower whose splash is a stun by chance: every struck unit takes the main hit; on a roll below
// value2 (0 to 1; 1 always succeeds, 0 never) the struck unit and the live units of its tag within value1
// + spDistance of it take the tower's debuff (no damage for the others), and the "_hitStun" sound plays;
// otherwise the plain "_hit" sound. The after-hit hooks run once, for the struck unit.
class TowerSplashChance : public TowerSplash {
  public:
    TowerSplashChance() = default;
    TowerSplashChance(const TowerSplashChance& other) : TowerSplash(other) {}

    float spDistance = 0;  // raised by a talent

    void SendDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3) override;
    // The sound towerID + "_hitStun", when there is one.
    virtual void AtkHitStun();
};
