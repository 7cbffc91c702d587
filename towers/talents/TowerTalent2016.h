#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Wider stun, special talent of "T404" (a splash tower with a chance stun): the stun radius grows by value 1.
class TowerTalent2016 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
