#pragma once

#include "monetisation/ResourceType.h"
#include "units/PropType.h"

// One offer of the pre-battle prop shop: the prop, the props one purchase adds, the currency and the price
// in diamonds.
class FightPrepareProp {
  public:
    PropType propType = PropType::None;
    int propCount = 0;
    ResourceType resType = ResourceType::None;
    int sellPrice = 0;
};
