#pragma once

#include "towers/talents/TowerTalentPerWave.h"

// Growing per wave: attack value 1 x the wave number for every carrying tower.
class TowerTalent1022 : public TowerTalentPerWave {
  protected:
    float Strength(int round) const override { return GetValue1(LvIndex()) * static_cast<float>(round); }
};
