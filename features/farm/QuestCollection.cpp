/*
 * Reads the two weighted task pools and the slot unlock table, and draws tasks from the pools. A
 * draw first cuts a pool to the prefix open at the player's chapter, then drops the tasks already
 * taken, rebuilds the running sums and lets one roll choose. This depends on each pool being
 * sorted by UnlockChapter and on its tasks and running sums sharing the same index.
 */
#include "features/farm/QuestCollection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

namespace {

using Need = lf::JsonReader::Need;

// Fills a pool and its running sums in step, so that entry i of one belongs to entry i of the
// other, while ids keeps the full list as read.
void ReadPool(const lf::JsonReader& reader, const char* listKey, const char* sumsKey,
              std::vector<std::string>& ids, std::vector<std::shared_ptr<const QuestConfig>>& pool,
              std::vector<int>& sums) {
    ids = reader.List<std::string>(listKey, Need::Required);
    const std::vector<int> listed = reader.List<int>(sumsKey, Need::Required);
    // Unequal lengths are logged but do not stop the reading; the loop below ends at the shorter
    // list.
    if (listed.size() != ids.size())
        lf::Debug::LogError(std::string("QuestCollection: ") + sumsKey + " holds " +
                            std::to_string(listed.size()) + " running sums for " +
                            std::to_string(ids.size()) + " tasks");
    for (std::size_t i = 0; i < ids.size() && i < listed.size(); ++i) {
        std::shared_ptr<const QuestConfig> quest = QuestConfig::Load(ids[i]);
        if (!quest) {
            lf::Debug::LogError("QuestCollection: task \"" + ids[i] + "\" of " + listKey +
                                " has no asset; left out");
            continue;
        }
        // The sums are kept as listed, not recomputed. With 10, 30, 60 and the second asset
        // missing, 10 and 60 remain, so the third task's share becomes 50 instead of 30.
        pool.push_back(std::move(quest));
        sums.push_back(listed[i]);
    }
}

}  // namespace

QuestCollection QuestCollection::Read(const lf::JsonReader& reader) {
    QuestCollection qc;
    qc.totalWeightProtect = reader.Int("totalWeightProtect", 0, Need::Required);
    ReadPool(reader, "poolProtectList", "weightIndexProtectList", qc.protectIds, qc.poolProtectList,
             qc.weightIndexProtectList);
    qc.totalWeightNormal = reader.Int("totalWeightNormal", 0, Need::Required);
    ReadPool(reader, "poolNormalList", "weightIndexNormalList", qc.normalIds, qc.poolNormalList,
             qc.weightIndexNormalList);
    return qc;
}

// The result refers to tempList, which the next query on this collection overwrites; copy it to
// keep it.
const std::vector<std::shared_ptr<const QuestConfig>>& QuestCollection::GetPoolLessThan(
    bool isProtect, int chapter, int& maxWeight) const {
    tempList.clear();
    maxWeight = 0;
    if (chapter <= 0) {
        lf::Debug::LogError("解锁序号必须大于0!");
        return tempList;
    }
    const auto& pool = Pool(isProtect);
    const auto& sums = WeightIndex(isProtect);
    for (const auto& quest : pool) {
        // Stops at the first closed entry, which is right only for ascending chapters: with 1, 1,
        // 3, 5 and chapter 3 the first three are taken.
        if (quest->UnlockChapter > chapter) break;
        tempList.push_back(quest);
    }
    // An empty pool also takes this branch, since 0 equals 0, and so logs no warning.
    if (tempList.size() == pool.size())
        maxWeight = TotalWeight(isProtect);
    else if (!tempList.empty())
        maxWeight = sums[tempList.size() - 1];
    else
        lf::Debug::LogWarning("QuestCollection: no task of the " +
                              std::string(isProtect ? "protect" : "normal") + " pool is open in chapter " +
                              std::to_string(chapter));
    return tempList;
}

// With sums 10, 30, 60 a roll of 0 to 10 gives entry 0, 11 to 30 entry 1, and 31 to 60 entry 2.
int QuestCollection::PickIndex(const std::vector<int>& runningSums, int r) {
    if (runningSums.empty()) return -1;
    if (r == 0) return 0;
    for (std::size_t i = 0; i < runningSums.size(); ++i)
        if (runningSums[i] >= r) return static_cast<int>(i);
    return 0;
}

std::shared_ptr<const QuestConfig> QuestCollection::Draw(bool isProtect, int chapter,
                                                         const std::vector<std::string>& taken) const {
    int maxWeight = 0;
    // A copy, since auto drops the reference, so a later query cannot change the list during the
    // draw.
    const auto open = GetPoolLessThan(isProtect, chapter, maxWeight);
    const auto& sums = WeightIndex(isProtect);
    std::vector<std::shared_ptr<const QuestConfig>> left;
    std::vector<int> leftSums;
    int running = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        // An entry's own weight is the step between neighbouring sums. It is taken from the full
        // prefix, where a taken neighbour still counts. With 10, 30, 60 and the second task taken,
        // the weights 10 and 30 give new sums 10 and 40, and a roll of 25 picks the third task.
        const int own = sums[i] - (i > 0 ? sums[i - 1] : 0);
        if (std::find(taken.begin(), taken.end(), open[i]->QuestID) != taken.end()) continue;
        running += own;
        left.push_back(open[i]);
        leftSums.push_back(running);
    }
    // Must come before the pick, whose -1 for an empty list would be a wild index after the cast.
    if (left.empty()) return nullptr;
    // Nothing taken: the open prefix as it stands, its largest roll the query's.
    if (left.size() == open.size()) running = maxWeight;
    // The upper bound is exclusive, so the + 1 lets the largest weight itself be rolled.
    const int r = lf::Random::Range(0, running + 1);
    return left[static_cast<std::size_t>(PickIndex(leftSums, r))];
}

QuestUnLockConfig QuestUnLockConfig::Read(const lf::JsonReader& reader) {
    QuestUnLockConfig config;
    config.UnlockChapter = reader.List<int>("UnlockChapter", Need::Required);
    config.UnlockStage = reader.List<int>("UnlockStage", Need::Required);
    config.UnlockDes = reader.List<std::string>("UnlockDes", Need::Required);
    return config;
}

// The index is checked against UnlockDes alone, so a slot beyond that list gets an empty text even
// if the other two lists reach it.
std::string QuestUnLockConfig::GetUnlockDes(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= UnlockDes.size()) return "";
    return RVLocalization::GetText(UnlockDes[static_cast<std::size_t>(index)]);
}
