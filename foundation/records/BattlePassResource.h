#pragma once

#include "foundation/records/BattlePassType.h"

namespace lf {
class JsonReader;
}

// Points of one chapter's battle pass.
class BattlePassResource {
  public:
    static BattlePassResource Read(const lf::JsonReader& reader);

    BattlePassType resourceType = BattlePassType::none;
    int addValue = 0;
};
