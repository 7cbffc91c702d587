#pragma once

#include "towers/talents/TowerTalentOfKind.h"

// Stronger slow, special talent of "T401" (a splash tower): each time the tower rebuilds its debuff (at
// the end of its start and after every level-up, OnResetDebuff) the struck unit gets a slow of its own:
// the configured debuff's duration, strength value 3 of the tower's level + value 1; the splashed units
// keep the tower's own debuff.
class TowerTalent2008 : public TowerTalentOfKind {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void OnResetDebuff(Tower* t);
};
