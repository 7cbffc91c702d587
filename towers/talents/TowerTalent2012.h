#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Longer throws, special talent of "T104" (a throwing tower): its throws reach value 1 farther.
class TowerTalent2012 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
