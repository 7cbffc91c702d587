#include "units/hero/Hero.h"

const HeroDataCollection* Hero::HeroConfig() {
    return HeroState::HeroConfig();
}
