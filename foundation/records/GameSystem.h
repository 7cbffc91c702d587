#pragma once

// The game systems that open as the player progresses (Helper::CheckSystemUnlock).
enum class GameSystem {
    Task = 0,
    Hero = 1,
    Talent = 2,
    Shop = 3,
    ClimbTower = 4,
    SignIn = 5,
    NewBoyGift = 6
};
