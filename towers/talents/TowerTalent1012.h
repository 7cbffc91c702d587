#pragma once

#include "towers/talents/TowerTalentInRange.h"

// Enemies in range: an attack buff of value 1 for each enemy inside the tower's range (one buff per
// tower); none in range, no buff.
class TowerTalent1012 : public TowerTalentInRange {
  protected:
    float StartStrength() const override { return 0; }
    bool Holds(TowerBuffInstance& buff, int enemies) const override;
};
