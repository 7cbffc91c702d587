#pragma once

// The physics layers of the battle board, named once before templates are built: units that towers and
// skills hit ("IUnit": enemies and barriers), towers, the seat tile map, the hero, and flying projectiles.
// Board taps cast against "IUnit", "Hero" and "Seat"; enemy skills and talents scan "Tower".
class BattleLayers {
  public:
    static constexpr int IUnit = 8;
    static constexpr int Tower = 9;
    static constexpr int Seat = 10;
    static constexpr int Hero = 11;
    static constexpr int Bullet = 12;

    // Names the five layers and lets "Bullet" meet "IUnit" only (again after an engine reset); cheap to
    // call more than once.
    static void Define();
};
