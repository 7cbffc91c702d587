#pragma once

#include <map>
#include <memory>

#include "towers/talents/TowerTalent.h"

// Stacking attack, special talent of "T103" (it attaches to whatever tower the catalogue gives it): every
// finished attack adds a stack of value 1 attack, up to value 2 (cut to a whole number) stacks, and
// restarts the buff's timer of value 3 seconds of game time; when it runs out the buff goes and the
// stacks drop to 0. One buff per tower.
class TowerTalent2011 : public TowerTalent {
  public:
    std::map<int, std::shared_ptr<TowerBuffInstance>> buffDict;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // Between two levels of the wall: each value as "now->next"; at 0 or the last level: single values.
    std::string GetMainDescr(int lv, int totalLevel, bool isPercent) override;
    void OnAtkCompleted(Tower* t);
    // The tower's buff ran out: no stacks left.
    void WhenTimeOut(Tower* t);
};
