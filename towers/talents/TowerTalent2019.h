#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Side rays, special talent of "T503" (a ray tower): a chance of value 1 of two extra side rays; the side-ray
// launchers are added when it attaches.
class TowerTalent2019 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
