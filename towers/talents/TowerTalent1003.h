#pragma once

#include "towers/talents/TowerTalentStat.h"

// Stat talent: a permanent Crit buff of value 1 on every tower carrying it (one buff shared by all), and
// the same value in the statistics panel's critValue sum.
class TowerTalent1003 : public TowerTalentStat {
  public:
    TowerTalent1003() : TowerTalentStat(TowerBuffType::Crit, &TalentStatistical::critValue) {}
};
