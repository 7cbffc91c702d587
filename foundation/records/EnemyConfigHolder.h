#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/records/EnemyConfig.h"

namespace lf {
class JsonReader;
}

// One wave: its spawn entries in ascending Time order, and the times that drive its progress bar.
class EnemyConfigHolder {
  public:
    static EnemyConfigHolder Read(const lf::JsonReader& reader);

    std::int16_t StageIndex = 0;
    std::int16_t RoundIndex = 0;
    float beginTime = 0;
    float finalTime = 0;
    std::vector<EnemyConfig> ECData;

    // The first entry whose InstanceId equals the id, or none.
    const EnemyConfig* GetConfigWithId(std::string_view id) const;
};
