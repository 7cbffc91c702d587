#pragma once

#include <string>

#include "foundation/records/AwardType.h"

namespace lf {
class JsonReader;
}

// One reward: its kind, its amount and the item key (a prop digit, a talent id or pool code, a hero name,
// or "bp01" to "bp05").
class Award {
  public:
    static Award Read(const lf::JsonReader& reader);

    // The amount of the award that replaces one that cannot be used (a talent pool with nothing left).
    static constexpr float kDefaultGold = 500;
    // The replacement award: 500 gold.
    static Award Default() { return Award(AwardType::Gold, kDefaultGold, ""); }

    Award() = default;
    Award(AwardType awardType, float addValue, std::string rewardThingType)
        : awardType(awardType), addValue(addValue), rewardThingType(std::move(rewardThingType)) {}

    AwardType awardType = AwardType::None;
    float addValue = 0;
    std::string rewardThingType;

    // The amount as grants and chest counts take it: truncated toward zero, held within the int range
    // (0 for a value that is not a number).
    int Amount() const;
};
