#pragma once

#include "foundation/records/ResourceType.h"

namespace lf {
class JsonReader;
}

// One currency exchange of the shop: what is paid (None for real money) and how much, what is given and
// how much.
class ResourceExchange {
  public:
    static ResourceExchange Read(const lf::JsonReader& reader);

    ResourceType ConsumeResource = ResourceType::None;
    float ConsumeCount = 0;
    ResourceType GetResource = ResourceType::None;
    float GetCount = 0;
};
