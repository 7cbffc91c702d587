#pragma once

#include <memory>

#include "towers/talents/TowerTalent.h"

// The behaviour the five stat talents share (TowerTalent1001 to 1004 and 1019): every tower that carries
// the talent takes one permanent buff of the kind's type with strength value 1 of the wall level, shared
// by all those towers (so a second tower never doubles it), and the talent adds the same value to one sum
// of the battle's statistics panel.
class TowerTalentStat : public TowerTalent {
  public:
    TowerTalentStat(TowerBuffType type, float TalentStatistical::*field) : type_(type), field_(field) {}

    // The buff of this battle, shared by every tower carrying the talent; none between battles.
    std::shared_ptr<TowerBuffInstance> buff;

    void StatisticalValue(TalentStatistical& data, int lv) override;
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;

  private:
    TowerBuffType type_;
    float TalentStatistical::*field_;
};
