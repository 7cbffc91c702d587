#pragma once

#include <memory>

#include "engine/core/ModuleState.h"
#include "foundation/records/HeroClass.h"

class HeroDataCollection;

// The hero state that outlives scenes and that every layer reads: the hero chosen for battles and the
// shared hero configuration. It is module state, renewed at every engine reset. The battle layer's Hero
// spells the same state `Hero::currHero` and `Hero::HeroConfig()`.
struct HeroState {
    // The hero chosen for battles and used by the hero rules; Girl until a scene sets it.
    HeroClass currHero = HeroClass::Girl;
    // The hero configuration asset once loaded.
    std::shared_ptr<const HeroDataCollection> heroConfig;

    static HeroState& Get() { return lf::ModuleState<HeroState>(); }

    // The asset "HeroDataCollection" of "ABPrefab/Hero/Common", loaded on first use and kept for the run
    // (a failed load is tried again next time); none while it cannot be loaded.
    static const HeroDataCollection* HeroConfig();
};
