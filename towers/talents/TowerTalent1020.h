#pragma once

#include "towers/talents/TowerTalentHitBonus.h"

// Barrier target: a hit on a barrier deals (value 1 + 1) of the tower's base attack more.
class TowerTalent1020 : public TowerTalentHitBonus {
  protected:
    bool Applies(IUnit& target) const override;
    float Share() const override { return GetValue1(LvIndex()) + 1; }
};
