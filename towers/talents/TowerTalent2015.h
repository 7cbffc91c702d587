#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// More energy, special talent of "T304" (an area tower that makes energy): value 1 is added to the chance
// that a hit enemy gives energy.
class TowerTalent2015 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
