#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Wider splash, special talent of "T101" (a splash tower): its splash radius grows by value 1.
class TowerTalent2002 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
