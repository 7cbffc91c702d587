#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/records/AwardType.h"
#include "foundation/records/ResourceType.h"

class TowerTalent;

// One cell of the shop's special sale, held by value. The kind of goods and the talent asset are not
// saved: after a load they are None and empty, and the sale screen derives them from cellId.
class OutletIfo {
  public:
    AwardType awardType = AwardType::None;
    // The goods' item key ("I01" for battle prop 1); none for a loaded cell that named no goods.
    std::optional<std::string> cellId;
    std::shared_ptr<const TowerTalent> towerTalent;
    int value = 0;
    ::ResourceType ResourceType = ::ResourceType::None;
    int price = 0;
    bool isAdCell = false;
    bool isSelled = false;

    bool operator==(const OutletIfo&) const = default;
};
