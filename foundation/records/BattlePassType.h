#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// One battle pass per chapter; the value is the chapter number.
enum class BattlePassType { none = 0, bp01 = 1, bp02 = 2, bp03 = 3, bp04 = 4, bp05 = 5 };

// BattlePassType's one table of names and valid values, used wherever a BattlePassType is read or named.
inline std::span<const lf::EnumMember<BattlePassType>> EnumMembers(BattlePassType) {
    static constexpr lf::EnumMember<BattlePassType> members[] = {
        {BattlePassType::none, "none"}, {BattlePassType::bp01, "bp01"}, {BattlePassType::bp02, "bp02"},
        {BattlePassType::bp03, "bp03"}, {BattlePassType::bp04, "bp04"}, {BattlePassType::bp05, "bp05"},
    };
    return members;
}
