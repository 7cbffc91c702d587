/*
 * Narrows the inherited auto-attack to one tower class by checked casts.
 */
#include "units/hero_skills/HeroSkill2000.h"

#include "towers/kinds/TowerHSAuto2.h"

bool HeroSkill2000::IsExpectedForm(Tower* tower) const {
    return dynamic_cast<TowerHSAuto2*>(tower) != nullptr;
}

TowerHSAuto2* HeroSkill2000::Form() const {
    // An unset skillTower gives null.
    return dynamic_cast<TowerHSAuto2*>(skillTower.Get());
}
