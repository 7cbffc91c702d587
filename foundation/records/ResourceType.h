#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The two currencies.
enum class ResourceType { None = 0, Gold = 1, Diamond = 2 };

// ResourceType's one table of names and valid values, used wherever a ResourceType is read or named.
inline std::span<const lf::EnumMember<ResourceType>> EnumMembers(ResourceType) {
    static constexpr lf::EnumMember<ResourceType> members[] = {
        {ResourceType::None, "None"},
        {ResourceType::Gold, "Gold"},
        {ResourceType::Diamond, "Diamond"},
    };
    return members;
}
