#pragma once

#include "towers/talents/TowerTalentInRange.h"

// One enemy in range: an attack buff of value 1 while exactly one enemy is inside the tower's range (one
// buff per tower).
class TowerTalent1013 : public TowerTalentInRange {
  protected:
    float StartStrength() const override { return GetValue1(LvIndex()); }
    bool Holds(TowerBuffInstance& buff, int enemies) const override;
};
