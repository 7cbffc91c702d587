#pragma once

#include <string>
#include <vector>

#include "towers/core/Tower.h"
#include "towers/talents/TowerTalent.h"

// The base of the special talents that change their tower's attack kind (TowerTalent2001 to 2020 where
// the kind matters): the tower test by id, the base attach, then the kind's fields.
class TowerTalentOfKind : public TowerTalent {
  protected:
    // For the tower of id `towerId`: base Init (register, label), then the tower as its attack kind. None
    // for another tower, which gets nothing at all, and for a tower of another kind (the content keeps
    // each tested id of its kind).
    template <class Kind>
    Kind* AttachTo(Tower* t, const char* towerId, std::vector<std::string>& labels,
                   std::vector<TowerTalentRarity>& rarities, int level) {
        if (!t || t->towerID != towerId) return nullptr;
        TowerTalent::Init(t, labels, rarities, level);
        return dynamic_cast<Kind*>(t);
    }
};
