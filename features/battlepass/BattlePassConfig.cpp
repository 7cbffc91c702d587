/*
 * Reads pass tables from JSON and fetches them by name from the config bundle. Both GetBPC forms
 * and GetOlderBPC end in LoadOrEmpty, which puts an empty table in place of a missing one, so
 * callers get a pointer they can follow without a check. Rows are then taken by position, through
 * GetIndexAward with its range check or straight from rewardList.
 */
#include "features/battlepass/BattlePassConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"

namespace {

constexpr auto kNeed = lf::JsonReader::Need::Required;

// The result is never null. Nothing is remembered here about a failed load, so each further
// request for the same missing name logs again and makes another empty table.
std::shared_ptr<const BattlePassConfig> LoadOrEmpty(const std::string& name) {
    if (std::shared_ptr<const BattlePassConfig> table =
            ABOperation::Load<BattlePassConfig>(name, BattlePassConfig::kBundle))
        return table;
    lf::Debug::LogError("BPCCenter: no \"" + name + "\" in " + BattlePassConfig::kBundle +
                        "; the pass reads as a table without rows");
    return std::make_shared<const BattlePassConfig>();
}

}  // namespace

BattlePassReward BattlePassReward::Read(const lf::JsonReader& r) {
    BattlePassReward row;
    row.superAward = r.Read<Award>("superAward", kNeed);
    row.normalAward = r.Read<Award>("normalAward", kNeed);
    row.bpr = r.Read<BattlePassResource>("bpr", kNeed);
    row.levelUpNeed = r.Int("levelUpNeed", row.levelUpNeed, kNeed);
    row.index = r.Int("index", row.index, kNeed);
    row.showIndex = r.Int("showIndex", row.showIndex, kNeed);
    return row;
}

// Compares field by field; a field added to the row must be added here too, or rows that differ
// only in it compare as equal.
bool BattlePassReward::operator==(const BattlePassReward& o) const {
    auto same = [](const Award& a, const Award& b) {
        return a.awardType == b.awardType && a.addValue == b.addValue &&
               a.rewardThingType == b.rewardThingType;
    };
    return same(superAward, o.superAward) && same(normalAward, o.normalAward) &&
           bpr.resourceType == o.bpr.resourceType && bpr.addValue == o.bpr.addValue &&
           levelUpNeed == o.levelUpNeed && index == o.index && showIndex == o.showIndex;
}

BattlePassConfig BattlePassConfig::Read(const lf::JsonReader& r) {
    BattlePassConfig table;
    table.rewardList = r.ReadList<BattlePassReward>("rewardList", kNeed);
    return table;
}

BattlePassReward BattlePassConfig::GetIndexAward(int index) const {
    // With 5 rows, 0 to 4 pass; on an empty table no index does.
    if (index < 0 || index >= GetPassCount()) {
        lf::Debug::LogError("索引超出范围");
        return {};
    }
    return rewardList[static_cast<size_t>(index)];
}

std::shared_ptr<const BattlePassConfig> BPCCenter::GetBPC(int currChapter) {
    // The 0 is a fixed character, not padding: chapter 3 gives "BattlePassConfig03".
    return LoadOrEmpty("BattlePassConfig0" + std::to_string(currChapter));
}

std::shared_ptr<const BattlePassConfig> BPCCenter::GetBPC(BattlePassType bpType) {
    // Relies on each enum value being equal to its chapter number.
    return GetBPC(static_cast<int>(bpType));
}

std::shared_ptr<const BattlePassConfig> BPCCenter::GetOlderBPC() {
    return LoadOrEmpty(BattlePassConfig::kOlderName);
}
