#pragma once

// Where a tower faces: a vertical part (+1 up, -1 down) plus a horizontal part (+4 right, -4 left).
enum class TowerFace {
    Up = 1,
    Middle = 0,
    Down = -1,
    Left = -4,
    Right = 4,
    LeftUp = -3,
    RightUp = 5,
    LeftDown = -5,
    RightDown = 3,
};
