#pragma once

#include "towers/talents/TowerTalent.h"

// Energy talent: the tower carrying it gets value 1 more of the energy of the enemies it kills (its
// `enemyEnergyBuff`). It changes only its own tower, which is new for every build, so it keeps no state.
class TowerTalent1015 : public TowerTalent {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
