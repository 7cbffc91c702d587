#pragma once

#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"

namespace lf {
class JsonReader;
}

// One offer of the pre-battle prop shop: the prop, the props one purchase adds, the currency and the price
// in diamonds.
class FightPrepareProp {
  public:
    static FightPrepareProp Read(const lf::JsonReader& reader);

    PropType propType = PropType::None;
    int propCount = 0;
    ResourceType resType = ResourceType::None;
    int sellPrice = 0;
};
