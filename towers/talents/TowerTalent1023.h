#pragma once

#include "towers/talents/TowerTalentPerWave.h"

// Shrinking per wave: attack value 1 - value 2 x (wave number - 1) for every carrying tower; it may fall
// below 0, and the tower's attack factor below 1.
class TowerTalent1023 : public TowerTalentPerWave {
  protected:
    float Strength(int round) const override {
        return GetValue1(LvIndex()) - GetValue2(LvIndex()) * static_cast<float>(round - 1);
    }
};
