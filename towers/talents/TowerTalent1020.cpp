/*
 * Recognises a barrier by its runtime type, so derived classes count too.
 */
#include "towers/talents/TowerTalent1020.h"

#include "battle/board/Barrier.h"

bool TowerTalent1020::Applies(IUnit& target) const {
    return dynamic_cast<Barrier*>(&target) != nullptr;
}
