#pragma once

#include "engine/core/Component.h"
#include "units/HeroClass.h"

// The hero at the base. So far only the hero chosen for battles; the battle unit comes with the heroes.
class Hero : public lf::Component {
  public:
    // The hero chosen for battles and used by the hero rules; Girl until a scene sets it.
    static HeroClass currHero;

  private:
    static void Reset();
    static bool resetHooked;
};
