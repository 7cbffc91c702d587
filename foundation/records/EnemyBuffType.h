#pragma once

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
