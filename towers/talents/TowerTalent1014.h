#pragma once

#include "towers/talents/TowerTalentHitBonus.h"

// Slowed target: a hit on a unit that is slowed deals value 1 of the tower's base attack more.
class TowerTalent1014 : public TowerTalentHitBonus {
  protected:
    bool Applies(IUnit& target) const override;
    float Share() const override { return GetValue1(LvIndex()); }
};
