#pragma once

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
