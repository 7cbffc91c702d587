/*
 * Asks the struck unit for its state at the call, storing nothing.
 */
#include "towers/talents/TowerTalent1014.h"

#include "towers/core/IUnit.h"

bool TowerTalent1014::Applies(IUnit& target) const {
    return target.IsMoveSpeedDown();
}
