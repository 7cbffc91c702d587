#pragma once

#include "foundation/records/ResourceType.h"

namespace lf {
class JsonReader;
}

// One row of the talent cost table: what the step to one wall level costs. The step itself takes
// `upStarCostPiece` pieces of the talent and `upStarCostNum` of `upStarCostType`; the tower detail screen
// fills a progress bar in steps of `upLevelCostNum` of `upLevelCostType` before it. A record with every
// field 0 (both currencies None) is "no cost entry".
struct TalentUpCost {
    static TalentUpCost Read(const lf::JsonReader& reader);

    int upStarCostPiece = 0;
    ResourceType upStarCostType = ResourceType::None;
    int upStarCostNum = 0;
    ResourceType upLevelCostType = ResourceType::None;
    int upLevelCostNum = 0;

    bool operator==(const TalentUpCost&) const = default;
};
