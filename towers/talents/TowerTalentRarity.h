#pragma once

// The rarity of a tower talent: it chooses the talent wall's cost column, the frame colour of the
// talent's icon and whether its label shows over a tower. All is an argument for callers that do not
// filter; Out marks a label of a talent present but not in force.
enum class TowerTalentRarity { All = 0, lv1 = 1, lv2 = 2, lv3 = 3, Out = 4 };
