#pragma once

// The daily reset of the ad and free-use counters, on the first start of a new day.
class UIDataFresh {
  public:
    // On a new day (by the "ShopAD" stamp): stamps it with the game clock, zeroes the daily ad counters
    // and the farm's daily count and first-task flag, and writes the profile. Otherwise nothing.
    static void Init();
};
