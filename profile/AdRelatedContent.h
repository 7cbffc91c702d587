#pragma once

// Keys of the profile's ad and free-use counters; None and End are bounds, not counters.
enum class AdRelatedContent {
    None = 0,
    DiamondADCount = 1,
    ChestADCount = 2,
    MainADCount = 3,
    LeftExp = 4,
    SliverChestFree = 5,
    DiamondChestFree = 6,
    DiamondChestAD = 7,
    ADForTalent = 8,
    ADForEnergyBeforeBattle = 9,
    End = 10,
};
