#pragma once

#include "towers/talents/TowerTalentStat.h"

// Stat talent: a permanent Atk buff of value 1 on every tower carrying it (one buff shared by all), and
// the same value in the statistics panel's atkValue sum.
class TowerTalent1001 : public TowerTalentStat {
  public:
    TowerTalent1001() : TowerTalentStat(TowerBuffType::Atk, &TalentStatistical::atkValue) {}
};
