#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// Why the in-battle pass offer (battle window 5006) was opened: by the settings window's super-speed
// switch, or by the auto-build button out of uses. The offer's one argument.
enum class OpenType { Speed = 0, AutoCruit = 1 };

// OpenType's one table of names and valid values.
inline std::span<const lf::EnumMember<OpenType>> EnumMembers(OpenType) {
    static constexpr lf::EnumMember<OpenType> members[] = {
        {OpenType::Speed, "Speed"},
        {OpenType::AutoCruit, "AutoCruit"},
    };
    return members;
}
