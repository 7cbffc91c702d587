#pragma once

#include <map>
#include <memory>

#include "towers/talents/TowerTalent.h"

class IUnit;

// Kill streak: when a hit of the tower kills its target, the tower takes an attack-speed buff of value 1
// (one per tower) whose duration grows by value 2 seconds with every kill, so each kill holds it for the
// sum over all the tower's kills so far (the timer restarts in full, on game time). Only a real kill
// counts: a hit whose target is still alive, and an area blast's after-hook that names no unit, do not.
class TowerTalent1016 : public TowerTalent {
  public:
    std::map<int, std::shared_ptr<TowerBuffInstance>> buffDict;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // The after-hit hook; the result is always 0.
    float WhenHitAfter(Tower* t, IUnit* target);
};
