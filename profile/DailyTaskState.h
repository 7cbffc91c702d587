#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The state of one daily task as the profile saves it (by member name).
enum class DailyTaskState { None = 0, Doing = 1, Done = 2, CanGetReward = 3, CanNotGetReward = 4 };

// DailyTaskState's one table of names and valid values, used wherever a DailyTaskState is read or named.
inline std::span<const lf::EnumMember<DailyTaskState>> EnumMembers(DailyTaskState) {
    static constexpr lf::EnumMember<DailyTaskState> members[] = {
        {DailyTaskState::None, "None"},
        {DailyTaskState::Doing, "Doing"},
        {DailyTaskState::Done, "Done"},
        {DailyTaskState::CanGetReward, "CanGetReward"},
        {DailyTaskState::CanNotGetReward, "CanNotGetReward"},
    };
    return members;
}
