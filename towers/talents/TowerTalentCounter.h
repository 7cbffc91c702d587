#pragma once

#include <map>
#include <memory>
#include <string>

#include "towers/talents/TowerTalent.h"

// What the counting special talents share (TowerTalent2003, 2005, 2006): one special tower id, a count
// per carrying tower (by its instance id), the number N (value 1 cut to a whole number, set at every
// attach) and one buff shared by the carrying towers. Their descriptions show plain numbers.
class TowerTalentCounter : public TowerTalent {
  public:
    std::map<int, int> atkCountDict;
    std::shared_ptr<TowerBuffInstance> buff;
    int atkTargetCount = 0;

    void ResetValue() override;
    std::string GetMainDescr(int lv, int totalLevel, bool isPercent) override;

  protected:
    // The tower test and the shared steps: base Init, N, the buff (`type`, strength 1) when empty. False
    // for a tower of another id, which gets nothing at all.
    bool Attach(Tower* t, const char* towerId, TowerBuffType type, std::vector<std::string>& labels,
                std::vector<TowerTalentRarity>& rarities, int level);
};
