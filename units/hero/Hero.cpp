#include "units/hero/Hero.h"

#include "engine/core/Engine.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"

namespace {
std::shared_ptr<const HeroDataCollection> config;
}  // namespace

HeroClass Hero::currHero = HeroClass::Girl;
bool Hero::resetHooked = (lf::Engine::AddResetHandler(&Hero::Reset), true);

void Hero::Reset() {
    currHero = HeroClass::Girl;
    config.reset();
}

const HeroDataCollection* Hero::HeroConfig() {
    if (!config) config = ABOperation::Load<HeroDataCollection>("HeroDataCollection", "ABPrefab/Hero/Common");
    return config.get();
}
