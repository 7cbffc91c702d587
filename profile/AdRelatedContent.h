#pragma once

#include <span>

#include "engine/text/EnumNames.h"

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

// AdRelatedContent's one table of names and valid values, used wherever a AdRelatedContent is read or named.
inline std::span<const lf::EnumMember<AdRelatedContent>> EnumMembers(AdRelatedContent) {
    static constexpr lf::EnumMember<AdRelatedContent> members[] = {
        {AdRelatedContent::None, "None"},
        {AdRelatedContent::DiamondADCount, "DiamondADCount"},
        {AdRelatedContent::ChestADCount, "ChestADCount"},
        {AdRelatedContent::MainADCount, "MainADCount"},
        {AdRelatedContent::LeftExp, "LeftExp"},
        {AdRelatedContent::SliverChestFree, "SliverChestFree"},
        {AdRelatedContent::DiamondChestFree, "DiamondChestFree"},
        {AdRelatedContent::DiamondChestAD, "DiamondChestAD"},
        {AdRelatedContent::ADForTalent, "ADForTalent"},
        {AdRelatedContent::ADForEnergyBeforeBattle, "ADForEnergyBeforeBattle"},
        {AdRelatedContent::End, "End"},
    };
    return members;
}
