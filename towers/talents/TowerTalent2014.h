#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Twin boomerang, special talent of "T303" (a boomerang tower): a chance of value 1 of a second boomerang;
// its launcher is added when it attaches.
class TowerTalent2014 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
