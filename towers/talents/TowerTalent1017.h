#pragma once

#include "towers/talents/TowerTalent.h"

// Energy per wave: each new wave of the battle (the controller's OnRoundChange1017, never for the first
// wave) gives value 1 energy, once per battle however many towers carry the talent: the first tower that
// attaches it subscribes it, while the event has no listener. The listener is owned by the battle
// controller and emptied at the reset, so a second battle subscribes again.
class TowerTalent1017 : public TowerTalent {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // The energy as a plain number.
    std::string GetMainDescr(int lv, int totalLevel, bool isPercent) override;
    // The battle moved on to wave `round`: value 1 of the attach level in energy.
    void WhenWaveEnd(int round);
};
