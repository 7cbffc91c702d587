#pragma once

#include "towers/talents/TowerTalentStat.h"

// Stat talent: a permanent CritDamage buff of value 1 on every tower carrying it (one buff shared by all),
// and the same value in the statistics panel's critDamageValue sum.
class TowerTalent1019 : public TowerTalentStat {
  public:
    TowerTalent1019() : TowerTalentStat(TowerBuffType::CritDamage, &TalentStatistical::critDamageValue) {}
};
