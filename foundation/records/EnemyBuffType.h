#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The kinds of buff or debuff on a unit. An enemy honours DamageRatio, the two speed kinds and Dazed; a
// barrier only DamageRatio.
enum class EnemyBuffType {
    None = 0,
    DamageRatio = 1,
    MoveSpeedUp = 2,
    MoveSpeedDown = 3,
    Hold = 4,
    Dazed = 5,
    Restore = 6,
};

// EnemyBuffType's one table of names and valid values, used wherever a EnemyBuffType is read or named.
inline std::span<const lf::EnumMember<EnemyBuffType>> EnumMembers(EnemyBuffType) {
    static constexpr lf::EnumMember<EnemyBuffType> members[] = {
        {EnemyBuffType::None, "None"},
        {EnemyBuffType::DamageRatio, "DamageRatio"},
        {EnemyBuffType::MoveSpeedUp, "MoveSpeedUp"},
        {EnemyBuffType::MoveSpeedDown, "MoveSpeedDown"},
        {EnemyBuffType::Hold, "Hold"},
        {EnemyBuffType::Dazed, "Dazed"},
        {EnemyBuffType::Restore, "Restore"},
    };
    return members;
}
