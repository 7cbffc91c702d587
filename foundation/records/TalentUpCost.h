#pragma once

#include "foundation/records/ResourceType.h"

// What one step of a wall talent costs: a star-up (pieces and a currency) and a progress step (a
// currency).
class TalentUpCost {
  public:
    int upStarCostPiece = 0;
    ResourceType upStarCostType = ResourceType::None;
    int upStarCostNum = 0;
    ResourceType upLevelCostType = ResourceType::None;
    int upLevelCostNum = 0;
};
