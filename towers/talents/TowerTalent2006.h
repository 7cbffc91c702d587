#pragma once

#include "towers/talents/TowerTalentCounter.h"

// Every N-th attack, special talent of "T203": the attack factor rises by 1 from the start of every N-th
// attack to the start of the next one, so the N-th shot carries it. Each attach restarts the counts of
// every carrying tower.
class TowerTalent2006 : public TowerTalentCounter {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    // The wind-up of an attack of t ended.
    void OnAtkReady(Tower* t);
};
