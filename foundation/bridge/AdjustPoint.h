/*
 * Numbers the attribution points and gives each number its member name as text. AdjustTokenConfig
 * finds a point by that text, so the names here must match the keys of the token tables letter by
 * letter. The values run from 0 to 34 without a gap, which lets AdjustPointName use a value as an
 * index.
 */
#pragma once

#include <array>
#include <string_view>

// Attribution points: 1 to 19 are rewarded-video placements (a shown and a clicked token each), 20 to 34
// the milestones of a new profile (one token each); None has no token.
enum class AdjustPoint {
    None = 0,
    GameEndGetAllCard = 1,
    Revive = 2,
    Lotty = 3,
    DoubleGold = 4,
    ShopFreeDiamond = 5,
    ShopFreeSliverBox = 6,
    ShopSliverBoxDouble = 7,
    ShopDiamondBoxDouble = 8,
    SpSellFree = 9,
    SpSellFresh = 10,
    TalentFree = 11,
    LevelUpGoldBoxDouble = 12,
    ExploreCompleteNow = 13,
    ExploreGoldBoxDouble = 14,
    ExploreDiamondDouble = 15,
    ClimbDiamondDouble = 16,
    ClimbFloorSafe = 17,
    SignInDiamondDouble = 18,
    // The upper end of the placement range that AdjustTokenConfig::IsPlacement tests; the
    // milestones begin with the next value.
    StartEnergy = 19,
    LoginInDay2 = 20,
    LoginInDay3 = 21,
    FourPropInOneDay = 22,
    TenPropInThreeDay = 23,
    TenStageInOneDay = 24,
    TwentyStageInThreeDay = 25,
    Up5InDay1 = 26,
    Up6InDay1 = 27,
    Up7InDay1 = 28,
    Watch8InDay1 = 29,
    Watch10InDay1 = 30,
    Watch11InDay1 = 31,
    BpTo3InDay1 = 32,
    BpTo4InDay1 = 33,
    // The last value bounds both IsMilestone and the search in PointOf, so a point added after it
    // needs those changed too.
    BpTo5InDay1 = 34,
};

// The member name of a point; empty for a value outside the enumeration.
inline std::string_view AdjustPointName(AdjustPoint point) {
    // The order must follow the enumeration: value 19 reads entry 19, "StartEnergy".
    static constexpr std::array<std::string_view, 35> kNames = {
        "None",
        "GameEndGetAllCard",
        "Revive",
        "Lotty",
        "DoubleGold",
        "ShopFreeDiamond",
        "ShopFreeSliverBox",
        "ShopSliverBoxDouble",
        "ShopDiamondBoxDouble",
        "SpSellFree",
        "SpSellFresh",
        "TalentFree",
        "LevelUpGoldBoxDouble",
        "ExploreCompleteNow",
        "ExploreGoldBoxDouble",
        "ExploreDiamondDouble",
        "ClimbDiamondDouble",
        "ClimbFloorSafe",
        "SignInDiamondDouble",
        "StartEnergy",
        "LoginInDay2",
        "LoginInDay3",
        "FourPropInOneDay",
        "TenPropInThreeDay",
        "TenStageInOneDay",
        "TwentyStageInThreeDay",
        "Up5InDay1",
        "Up6InDay1",
        "Up7InDay1",
        "Watch8InDay1",
        "Watch10InDay1",
        "Watch11InDay1",
        "BpTo3InDay1",
        "BpTo4InDay1",
        "BpTo5InDay1",
    };
    // Both ends are tested before the cast to size_t, since a negative value would turn into a
    // huge index.
    const int index = static_cast<int>(point);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)]
                                                                 : std::string_view{};
}
