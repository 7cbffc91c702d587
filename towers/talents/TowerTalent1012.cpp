/*
 * Rewrites the buff's strength from the current count before telling whether it applies.
 */
#include "towers/talents/TowerTalent1012.h"

#include "foundation/records/TowerBuffInstance.h"

bool TowerTalent1012::Holds(TowerBuffInstance& buff, int enemies) const {
    buff.buffStrength = GetValue1(LvIndex()) * static_cast<float>(enemies);
    return enemies > 0;
}
