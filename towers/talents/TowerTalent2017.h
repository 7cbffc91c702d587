#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Triple fan, special talent of "T501" (a sector tower): a chance of value 1 of two extra sector shots.
class TowerTalent2017 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
