/*
 * Loads the talent wall's cost table on first use and looks up the price of a step by rarity and
 * level. TUpCost keeps the shared table in module state, and FindCostMsg does the checked lookup
 * that GetCostMsg wraps. InitData and AddItem build a table by hand, where the order of adding
 * decides which level a row prices.
 */
#include "foundation/records/TowerTalentCostCollection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"

namespace {
// The loaded table, renewed at every engine reset.
struct CostTableState {
    // Points to a const table because all callers share it. A caller's own pointer keeps the table
    // alive even after this one is dropped.
    std::shared_ptr<const TowerTalentCostCollection> table;
};
}  // namespace

TowerTalentCostCollection TowerTalentCostCollection::Read(const lf::JsonReader& r) {
    TowerTalentCostCollection c;
    c.HighLevelCost = r.ReadList<TalentUpCost>("HighLevelCost", lf::JsonReader::Need::Required);
    c.MidLevelCost = r.ReadList<TalentUpCost>("MidLevelCost", lf::JsonReader::Need::Required);
    c.LowLevelCost = r.ReadList<TalentUpCost>("LowLevelCost", lf::JsonReader::Need::Required);
    return c;
}

std::shared_ptr<const TowerTalentCostCollection> TowerTalentCostCollection::TUpCost() {
    CostTableState& state = lf::ModuleState<CostTableState>();
    // Only a non-null pointer counts as loaded, so a failed load leaves the state empty and the
    // next call tries again.
    if (!state.table) state.table = ABOperation::Load<TowerTalentCostCollection>(kAssetName, kBundle, true);
    return state.table;
}

std::optional<TalentUpCost> TowerTalentCostCollection::FindCostMsg(TowerTalentRarity talentQuality,
                                                                   int needLv) const {
    // Rejecting levels below 1 here also protects the index at the end, where level 0 would wrap
    // round to a huge unsigned number.
    if (needLv > Global::MaxTalentWallLevel || needLv < 1) return std::nullopt;
    const std::vector<TalentUpCost>* list = nullptr;
    switch (talentQuality) {
        case TowerTalentRarity::lv3:
            list = &HighLevelCost;
            break;
        case TowerTalentRarity::lv2:
            list = &MidLevelCost;
            break;
        case TowerTalentRarity::lv1:
            list = &LowLevelCost;
            break;
        default:
            return std::nullopt;
    }
    // Level n needs at least n rows: with five rows, level 5 reads index 4, while level 6 is
    // logged and gives no value.
    if (static_cast<std::size_t>(needLv) > list->size()) {
        lf::Debug::LogError("天赋升级消耗表缺少等级" + std::to_string(needLv) + "的配置 (品质 " +
                            std::to_string(static_cast<int>(talentQuality)) + ")");
        return std::nullopt;
    }
    return (*list)[static_cast<std::size_t>(needLv) - 1];
}

// A missing row and a row of zeros look the same in this result.
TalentUpCost TowerTalentCostCollection::GetCostMsg(TowerTalentRarity talentQuality, int needLv) const {
    return FindCostMsg(talentQuality, needLv).value_or(TalentUpCost{});
}

// Call this before refilling a table, since AddItem only appends and old rows would keep the low
// levels.
void TowerTalentCostCollection::InitData() {
    HighLevelCost.clear();
    MidLevelCost.clear();
    LowLevelCost.clear();
}

// Rows of one rarity must be added in level order from level 1, because the lookup goes by
// position and the row carries no level.
void TowerTalentCostCollection::AddItem(int floor, const TalentUpCost& tempTalentUpCost) {
    if (floor == 1)
        LowLevelCost.push_back(tempTalentUpCost);
    else if (floor == 2)
        MidLevelCost.push_back(tempTalentUpCost);
    else
        HighLevelCost.push_back(tempTalentUpCost);
}
