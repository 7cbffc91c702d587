#pragma once

#include "towers/talents/TowerTalentSpecial.h"

// Wider splash, special talent of "T101" (a splash tower): its splash radius grows by value 1.
class TowerTalent2002 : public TowerTalentSpecial {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
