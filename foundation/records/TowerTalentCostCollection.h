#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/records/TalentUpCost.h"
#include "foundation/records/TowerTalentRarity.h"

namespace lf {
class JsonReader;
}

// The talent wall's cost table, the asset "TowerTalentCost" of "ABPrefab/TowerTalent/Common": one list of
// rows per rarity (lv3 High, lv2 Mid, lv1 Low), row n - 1 being the step to wall level n. Loaded once on
// first use (TUpCost) and kept until the engine resets; it never changes afterwards.
class TowerTalentCostCollection {
  public:
    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";
    static constexpr const char* kAssetName = "TowerTalentCost";
    static constexpr const char* kAssetType = "TowerTalentCostCollection";
    static TowerTalentCostCollection Read(const lf::JsonReader& reader);

    std::vector<TalentUpCost> HighLevelCost;
    std::vector<TalentUpCost> MidLevelCost;
    std::vector<TalentUpCost> LowLevelCost;

    // The table, loaded on first use; none while the asset cannot be loaded (tried again next time).
    static std::shared_ptr<const TowerTalentCostCollection> TUpCost();

    // The cost of reaching level `needLv` for a talent of `talentQuality`: the all-zero record above the
    // wall's cap or for a rarity outside lv1 to lv3, and also for a level its list has no row for (logged):
    // callers that charge for a step ask FindCostMsg, which tells that apart.
    TalentUpCost GetCostMsg(TowerTalentRarity talentQuality, int needLv) const;
    // The row of that step; none above the cap, for another rarity or when the list is too short for the
    // level (a short list is logged, so a level-up it cannot price is refused, never free).
    std::optional<TalentUpCost> FindCostMsg(TowerTalentRarity talentQuality, int needLv) const;

    // Authoring: empties the three lists; appends a row (floor 1 Low, 2 Mid, any other High).
    void InitData();
    void AddItem(int floor, const TalentUpCost& tempTalentUpCost);
};
