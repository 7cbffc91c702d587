#include "units/Hero.h"

#include "engine/core/Engine.h"

HeroClass Hero::currHero = HeroClass::Girl;
bool Hero::resetHooked = (lf::Engine::AddResetHandler(&Hero::Reset), true);

void Hero::Reset() {
    currHero = HeroClass::Girl;
}
