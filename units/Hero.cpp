/*
 * Loads the hero configuration on first use and keeps it; an engine reset drops it and restores
 * the default hero.
 */
#include "units/Hero.h"

#include "engine/core/Engine.h"
#include "foundation/ABOperation.h"
#include "units/HeroDataCollection.h"

namespace {
std::shared_ptr<const HeroDataCollection>& Config() {
    static std::shared_ptr<const HeroDataCollection> config;
    // A static initialiser runs once, so repeated calls add no second handler.
    static const bool hooked = (lf::Engine::AddResetHandler([] { config.reset(); }), true);
    (void)hooked;
    return config;
}
}  // namespace

const HeroDataCollection* Hero::HeroConfig() {
    auto& config = Config();
    // A null result is not kept: the next call loads again.
    if (!config) config = ABOperation::Load<HeroDataCollection>("HeroDataCollection", "ABPrefab/Hero/Common");
    return config.get();
}

HeroClass Hero::currHero = HeroClass::Girl;
bool Hero::resetHooked = (lf::Engine::AddResetHandler(&Hero::Reset), true);

void Hero::Reset() {
    currHero = HeroClass::Girl;
}
