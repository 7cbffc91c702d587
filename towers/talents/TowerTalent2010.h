#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "towers/talents/TowerTalent.h"

namespace lf {
class Collider2D;
}

// Lone mushroom, special talent of "T403": an attack buff of value 1 (one buff shared by the carrying
// towers) while no other tower of class Mushroom stands closer than value 2, looking only at the towers
// standing within 2 cells (so a value 2 above 2 acts as 2). Re-evaluated at every build and removal.
class TowerTalent2010 : public TowerTalent {
  public:
    std::shared_ptr<TowerBuffInstance> buff;
    // Value 2, set at every attach.
    float range = 0;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // Whether another Mushroom tower stands within `range` of t.
    virtual bool ScanMushroom(Tower* t);
    virtual void ScanAndBuffOperation(Tower* t, bool isThisTower);
    // The colliders on the layer "Tower" of the towers standing within 2 cells of `caster`.
    std::vector<lf::Collider2D*> Scan2D(lf::Vector3 caster);
    // Off while a mushroom is near (Out label when it went, or on the tower's own build), else in force.
    void BuffOpeation(Tower* t, bool hasMushroom, bool isThisTower);
};
