#pragma once

#include "towers/talents/TowerTalentQuickFollowUp.h"

// Quick follow-up, special talent of "T204": after each finished attack, a chance of value 1 that the next
// attack starts without the interval wait.
class TowerTalent2013 : public TowerTalentQuickFollowUp {
  public:
    TowerTalent2013() : TowerTalentQuickFollowUp("T204") {}
};
