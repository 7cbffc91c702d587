#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The three battle props; End bounds the list.
enum class PropType { None = 0, PropOne = 1, PropTwo = 2, PropThree = 3, End = 4 };

// PropType's one table of names and valid values, used wherever a PropType is read or named.
inline std::span<const lf::EnumMember<PropType>> EnumMembers(PropType) {
    static constexpr lf::EnumMember<PropType> members[] = {
        {PropType::None, "None"},           {PropType::PropOne, "PropOne"}, {PropType::PropTwo, "PropTwo"},
        {PropType::PropThree, "PropThree"}, {PropType::End, "End"},
    };
    return members;
}
