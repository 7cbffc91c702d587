#pragma once

#include "towers/talents/TowerTalentCounter.h"

class IUnit;

// Super blast, special talent of "T102" (an area tower with a super launcher): after N normal blasts
// (value 1 cut to a whole number) the next blast is fired from the super launcher with the range doubled
// (a range buff of 1, shared by the carrying towers); the super blast's own after-hit switches back. The
// cycle is N normal blasts and one super blast.
class TowerTalent2003 : public TowerTalentCounter {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    // After a blast of t; the result is always 0.
    float OnHit(Tower* t, IUnit* target);
};
