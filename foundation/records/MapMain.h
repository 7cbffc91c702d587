#pragma once

// The main kind of a board cell.
enum class MapMain {
    None = 0,
    Seat = 1,
    Road = 2,
    Barrier = 3,
    Affiliate = 4,
    Hero = 5,
    Cave = 6,
    BaseTower = 7,
    TP = 8
};
