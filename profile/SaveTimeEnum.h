#pragma once

// Keys of the profile's named time stamps, saved by member name; None and End are bounds.
enum class SaveTimeEnum {
    None = 0,
    ADForDia = 1,
    ADForChest = 2,
    ADForRandom = 3,
    ADForCoinDouble = 4,
    ADForTalent = 5,
    ADForMoreEnergyBeforeBattle = 6,
    SignIn = 7,
    ShopSpSell = 8,
    FreeDiamondBox = 9,
    FeelbackTag = 10,
    NewBoyGift = 11,
    End = 12,
};
