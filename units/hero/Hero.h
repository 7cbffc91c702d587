#pragma once

#include "engine/core/Component.h"
#include "foundation/records/HeroClass.h"
#include "foundation/startup/HeroState.h"

class HeroDataCollection;

// The hero at the base: the component of the hero template "HeroPrefab" of "ABPrefab/Hero/" + hero class
// name. So far it gives the battle code its spellings of the hero chosen for battles and of the shared
// hero configuration, both kept by the core's HeroState; the battle unit comes with the heroes.
class Hero : public lf::Component {
  public:
    // The hero chosen for battles and used by the hero rules; Girl until a scene sets it. A name for
    // HeroState's field (renewed at every engine reset), not state of its own.
    static inline HeroClass& currHero = HeroState::Get().currHero;

    // The asset "HeroDataCollection" of "ABPrefab/Hero/Common" (HeroState::HeroConfig).
    static const HeroDataCollection* HeroConfig();
};
