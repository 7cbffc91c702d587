#pragma once

#include "towers/talents/TowerTalentSpecial.h"

// Side rays, special talent of "T503" (a ray tower): a chance of value 1 of two extra side rays; the side-ray
// launchers are added when it attaches.
class TowerTalent2019 : public TowerTalentSpecial {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
};
