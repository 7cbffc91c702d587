#pragma once

#include <string>

#include "towers/talents/TowerTalent.h"

// What the two follow-up talents share (TowerTalent2009, 2013): after each finished attack of their
// special tower, a chance of value 1 that the next attack starts at once, without the interval wait.
class TowerTalentQuickFollowUp : public TowerTalent {
  public:
    explicit TowerTalentQuickFollowUp(std::string towerId) : towerId_(std::move(towerId)) {}

    // Value 1, set at every attach.
    float percent = 0;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void OnAtkCompleted(Tower* t);

  private:
    std::string towerId_;
};
