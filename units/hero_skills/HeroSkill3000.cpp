/*
 * Accepts a tower only when its runtime type is TowerHSAuto1 or derived from it.
 */
#include "units/hero_skills/HeroSkill3000.h"

#include "towers/kinds/TowerHSAuto1.h"

bool HeroSkill3000::IsExpectedForm(Tower* tower) const {
    return dynamic_cast<TowerHSAuto1*>(tower) != nullptr;
}
