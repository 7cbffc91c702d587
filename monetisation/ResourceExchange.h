#pragma once

#include "monetisation/ResourceType.h"

// One currency exchange of the shop: what is paid (None for real money) and how much, what is given and
// how much.
class ResourceExchange {
  public:
    ResourceType ConsumeResource = ResourceType::None;
    float ConsumeCount = 0;
    ResourceType GetResource = ResourceType::None;
    float GetCount = 0;
};
