#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "towers/talents/TowerTalentCounter.h"

namespace lf {
class GameObject;
}
class IUnit;

// Crit after N hits, special talent of "T202": after every N-th hit the tower holds a crit buff of 1 (so
// the attacks launched meanwhile are certain crits) until its next hit; the N-th hit shows the cast and
// loop effects (copies of "T202BuffCast" and "T202BuffLoop" of "ABPrefab/Tower/T202" under the tower) and
// plays "T202_buff"; the next hit hides the loop effect.
class TowerTalent2005 : public TowerTalentCounter {
  public:
    // The templates, loaded once and kept.
    lf::Ref<lf::GameObject> castEffPrefab;
    lf::Ref<lf::GameObject> loopEffPrefab;
    // Each carrying tower's copies.
    std::map<int, lf::Ref<lf::GameObject>> castEffDict;
    std::map<int, lf::Ref<lf::GameObject>> loopEffDict;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // After a hit of t; the result is always 0.
    float OnHit(Tower* t, IUnit* target);

  private:
    static lf::Ref<lf::GameObject> CopyUnder(const lf::Ref<lf::GameObject>& prefab, Tower& t);
};
