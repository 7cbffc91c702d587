/*
 * Splits a copy of the given talents into two groups without reordering either.
 */
#include "screens/talents/SortStrategy.h"

#include <algorithm>

#include "towers/talents/TowerTalentCollection.h"

TalentAssets LevelUpSort::Sort(const TalentAssets& talents) const {
    TalentAssets sorted = talents;
    // Talents 1 2 3 4 with 2 and 4 payable become 2 4 1 3; null entries join the rest.
    std::stable_partition(sorted.begin(), sorted.end(), [](const std::shared_ptr<TowerTalent>& talent) {
        return talent && TowerTalentCollection::CheckTalentOnlyPieceUp(talent->id);
    });
    return sorted;
}
