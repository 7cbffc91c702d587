#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The kinds of tower stat modifier; each adds its strength to one factor of the tower's stats.
enum class TowerBuffType {
    Node = 0,
    Atk = 1,
    AtkSpeed = 2,
    Range = 3,
    Crit = 4,
    Freeze = 5,
    CritDamage = 6,
    FlySpeed = 7,
};

// TowerBuffType's one table of names and valid values, used wherever a TowerBuffType is read or named.
inline std::span<const lf::EnumMember<TowerBuffType>> EnumMembers(TowerBuffType) {
    static constexpr lf::EnumMember<TowerBuffType> members[] = {
        {TowerBuffType::Node, "Node"},
        {TowerBuffType::Atk, "Atk"},
        {TowerBuffType::AtkSpeed, "AtkSpeed"},
        {TowerBuffType::Range, "Range"},
        {TowerBuffType::Crit, "Crit"},
        {TowerBuffType::Freeze, "Freeze"},
        {TowerBuffType::CritDamage, "CritDamage"},
        {TowerBuffType::FlySpeed, "FlySpeed"},
    };
    return members;
}
