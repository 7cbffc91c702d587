#pragma once

#include "towers/talents/TowerTalentStat.h"

// Stat talent: a permanent AtkSpeed buff of value 1 on every tower carrying it (one buff shared by all), and
// the same value in the statistics panel's speedValue sum.
class TowerTalent1002 : public TowerTalentStat {
  public:
    TowerTalent1002() : TowerTalentStat(TowerBuffType::AtkSpeed, &TalentStatistical::speedValue) {}
};
