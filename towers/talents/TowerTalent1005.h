#pragma once

#include "towers/talents/TowerTalent.h"

// A price talent of the wall, never attached to a tower: the build-price talent: its value is the build
// discount. The roster finds it through the tuning asset's TowerBuildTalentNameArray when it prices.
class TowerTalent1005 : public TowerTalent {
  public:
    // Value 1 at index `lv` (wall level - 1).
    float CostOff(int lv) const { return GetValue1(lv); }
};
