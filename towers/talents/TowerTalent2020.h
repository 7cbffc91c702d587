#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Stronger splits, special talent of "T504" (a fission tower): value 1 is added to the damage factor of its
// split shots.
class TowerTalent2020 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
