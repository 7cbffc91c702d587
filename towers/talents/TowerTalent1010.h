#pragma once

#include "towers/talents/TowerTalentNeighbours.h"

// Placement talent: an attack buff of value 1 while none of the four neighbour seats holds a tower (one
// buff shared by every tower carrying it), re-evaluated at every build and removal on the board.
class TowerTalent1010 : public TowerTalentNeighbours {
  public:
    // The shared buff of this battle; none between battles.
    std::shared_ptr<TowerBuffInstance> buff;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // Scan, then switch.
    void SearchAroundAndBuff(Tower* t, bool isThisTower) { Evaluate(t, isThisTower); }
    // The other way round: any neighbour takes the buff away, none gives it.
    void BuffOperation(Tower* t, int total, bool isThisTower) override;

  protected:
    bool Counts(const Tower& t, const Tower& neighbour) const override;
    std::shared_ptr<TowerBuffInstance> BuffOf(Tower* t) override;
};
