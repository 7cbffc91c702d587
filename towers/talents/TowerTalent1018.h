#pragma once

#include <memory>

#include "towers/talents/TowerTalent.h"

// Fast battle: an attack buff of value 1 (one buff shared by the carrying towers) while the time scale in
// force is 2 or more, tested when the tower attaches it and each time the tower hears that the time
// scale changed (OnTimeScaleChange, relayed from the message WhenTimeScaleChange that the time-scale
// arbiter sends when the scale in force changes).
class TowerTalent1018 : public TowerTalent {
  public:
    std::shared_ptr<TowerBuffInstance> buff;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    void WhenTimeScaleChange(Tower* t);
};
