#pragma once

#include "towers/talents/TowerTalentStat.h"

// Stat talent: a permanent Range buff of value 1 on every tower carrying it (one buff shared by all), and
// the same value in the statistics panel's rangeValue sum.
class TowerTalent1004 : public TowerTalentStat {
  public:
    TowerTalent1004() : TowerTalentStat(TowerBuffType::Range, &TalentStatistical::rangeValue) {}
};
