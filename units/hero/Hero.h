#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/records/HeroClass.h"

class HeroDataCollection;

// The hero at the base: the component of the hero template "HeroPrefab" of "ABPrefab/Hero/" + hero class
// name. So far it holds the hero chosen for battles and the shared hero configuration; the battle unit
// comes with the heroes.
class Hero : public lf::Component {
  public:
    // The hero chosen for battles and used by the hero rules; Girl until a scene sets it.
    static HeroClass currHero;

    // The asset "HeroDataCollection" of "ABPrefab/Hero/Common", loaded on first use and kept for the run
    // (a failed load is tried again next time); none while it cannot be loaded.
    static const HeroDataCollection* HeroConfig();

  private:
    static void Reset();
    static bool resetHooked;
};
