#pragma once

#include "towers/talents/TowerTalentNeighbours.h"

// Placement talent: an attack buff of value 1 for each of the four neighbour seats holding a tower with
// another tower id (one buff per tower), re-evaluated at every build and removal on the board.
class TowerTalent1009 : public TowerTalentNeighbours {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    // Scan, then switch.
    void SearchAroundAndBuff(Tower* t, bool isThisTower) { Evaluate(t, isThisTower); }

  protected:
    bool Counts(const Tower& t, const Tower& neighbour) const override;
};
