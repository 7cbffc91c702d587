#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The rarity of a tower talent: it chooses the talent wall's cost column, the frame colour of the
// talent's icon and whether its label shows over a tower. All is an argument for callers that do not
// filter; Out marks a label of a talent present but not in force.
enum class TowerTalentRarity { All = 0, lv1 = 1, lv2 = 2, lv3 = 3, Out = 4 };

// TowerTalentRarity's one table of names and valid values.
inline std::span<const lf::EnumMember<TowerTalentRarity>> EnumMembers(TowerTalentRarity) {
    static constexpr lf::EnumMember<TowerTalentRarity> members[] = {
        {TowerTalentRarity::All, "All"}, {TowerTalentRarity::lv1, "lv1"}, {TowerTalentRarity::lv2, "lv2"},
        {TowerTalentRarity::lv3, "lv3"}, {TowerTalentRarity::Out, "Out"},
    };
    return members;
}
