/*
 * Decides by the count alone and leaves the buff's strength untouched.
 */
#include "towers/talents/TowerTalent1013.h"

bool TowerTalent1013::Holds(TowerBuffInstance&, int enemies) const {
    return enemies == 1;
}
