#pragma once

#include <memory>
#include <string_view>

#include "towers/talents/TowerTalent.h"

// The tower-talent catalogue. So far only the talent lookup by id; the catalogue's lists come with the
// towers.
class TowerTalentCollection {
  public:
    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";

    // The talent asset `id` of the catalogue's bundle, none when missing; `available` tells whether
    // `stageCount` reaches the talent's target stage count.
    static std::shared_ptr<const TowerTalent> GetAssetFormID(std::string_view id, int stageCount,
                                                             bool& available);
};
