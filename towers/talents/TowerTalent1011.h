#pragma once

#include <map>
#include <memory>

#include "towers/talents/TowerTalent.h"

// Road talent: an attack buff of value 1 for each road cell beside the tower's seat (above, below, left,
// right on the battle's map; a cell off the board is no road), one buff per tower, fixed when the tower
// attaches its talents: the road does not change during a battle. No road shows the Out label.
class TowerTalent1011 : public TowerTalent {
  public:
    std::map<int, std::shared_ptr<TowerBuffInstance>> buffDict;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // The road cells beside t's seat (0 to 4).
    int SearchAround(Tower* t);
    // t's buff at value 1 x total, taken when total is above 0; labelled either way. True when taken.
    bool BuffOperation(Tower* t, int total);
    // SearchAround, then BuffOperation (the last step of Init).
    bool SearchAroundAndBuff(Tower* t);
};
