#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// Key of the per-chapter defeat counter. Callers pass the chapter number cast to it, so chapters 2 to 5
// are values without a member.
enum class SectionMap { Section01 = 1 };

// SectionMap's one table of names and valid values: its member, and chapters 2 to 5 by number.
inline std::span<const lf::EnumMember<SectionMap>> EnumMembers(SectionMap) {
    static constexpr lf::EnumMember<SectionMap> members[] = {
        {SectionMap::Section01, "Section01"}, {static_cast<SectionMap>(2), ""},
        {static_cast<SectionMap>(3), ""},     {static_cast<SectionMap>(4), ""},
        {static_cast<SectionMap>(5), ""},
    };
    return members;
}
