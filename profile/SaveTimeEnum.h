#pragma once

#include <span>

#include "engine/text/EnumNames.h"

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

// SaveTimeEnum's one table of names and valid values, used wherever a SaveTimeEnum is read or named.
inline std::span<const lf::EnumMember<SaveTimeEnum>> EnumMembers(SaveTimeEnum) {
    static constexpr lf::EnumMember<SaveTimeEnum> members[] = {
        {SaveTimeEnum::None, "None"},
        {SaveTimeEnum::ADForDia, "ADForDia"},
        {SaveTimeEnum::ADForChest, "ADForChest"},
        {SaveTimeEnum::ADForRandom, "ADForRandom"},
        {SaveTimeEnum::ADForCoinDouble, "ADForCoinDouble"},
        {SaveTimeEnum::ADForTalent, "ADForTalent"},
        {SaveTimeEnum::ADForMoreEnergyBeforeBattle, "ADForMoreEnergyBeforeBattle"},
        {SaveTimeEnum::SignIn, "SignIn"},
        {SaveTimeEnum::ShopSpSell, "ShopSpSell"},
        {SaveTimeEnum::FreeDiamondBox, "FreeDiamondBox"},
        {SaveTimeEnum::FeelbackTag, "FeelbackTag"},
        {SaveTimeEnum::NewBoyGift, "NewBoyGift"},
        {SaveTimeEnum::End, "End"},
    };
    return members;
}
