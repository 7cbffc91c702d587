#pragma once

#include "features/BattlePassType.h"

// Points of one chapter's battle pass.
class BattlePassResource {
  public:
    BattlePassType resourceType = BattlePassType::none;
    int addValue = 0;
};
