#pragma once

// Where an enemy faces. Odd values face right, even values left; the skeleton's art faces right and is
// mirrored for the left faces.
enum class EnemyFace {
    Right = 1,
    Left = 2,
    RightUp = 3,
    LeftUp = 4,
    RightDown = 5,
    LeftDown = 6,
};

// True for the faces that look left (mirrored art).
constexpr bool FacesLeft(EnemyFace face) {
    return static_cast<int>(face) % 2 == 0;
}
