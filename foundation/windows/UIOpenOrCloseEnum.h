#pragma once

// The open and close animations of windows.
enum class UIOpenOrCloseEnum {
    None = 0,
    TopDown = 1,
    DownTop = 2,
    CenterBorn = 3,
    L2R = 4,
    R2L = 5,
    Large = 6,
    Fade = 7,
    Rotate = 8
};
