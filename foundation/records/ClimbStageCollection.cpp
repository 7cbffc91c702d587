/*
 * Reads two pools of stage numbers and draws a random stage that is within the unlocked range.
 * Both public getters hand their pool to GetStage, which reports through mapValue.
 */
#include "foundation/records/ClimbStageCollection.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

ClimbStageCollection ClimbStageCollection::Read(const lf::JsonReader& r) {
    ClimbStageCollection c;
    c.ClimbNormalPool = r.List<int>("ClimbNormalPool", kNeed);
    c.ClimbBossPool = r.List<int>("ClimbBossPool", kNeed);
    return c;
}

#include "engine/core/Random.h"
#include "foundation/startup/Global.h"

void ClimbStageCollection::GetStageInNormalPool(int unlockChapterIndex, int unlockStageIndex,
                                                int& mapValue) const {
    GetStage(ClimbNormalPool, unlockChapterIndex, unlockStageIndex, mapValue);
}

void ClimbStageCollection::GetStageInBossPool(int unlockChapterIndex, int unlockStageIndex,
                                              int& mapValue) const {
    GetStage(ClimbBossPool, unlockChapterIndex, unlockStageIndex, mapValue);
}

void ClimbStageCollection::GetStage(const std::vector<int>& pool, int unlockChapterIndex,
                                    int unlockStageIndex, int& mapValue) {
    // Turns chapter and stage into one running number: if chapters had 10 stages, chapter 3 stage
    // 4 would give 4 + 10 * 2 = 24.
    const int limit = unlockStageIndex + Global::StageCountEachChapter * (unlockChapterIndex - 1);
    // A copy, because rejected entries are erased while the pool itself must stay whole for later
    // draws.
    std::vector<int> working = pool;
    while (!working.empty()) {
        const int i = lf::Random::Range(0, static_cast<int>(working.size()));
        if (working[static_cast<std::size_t>(i)] <= limit) {
            mapValue = working[static_cast<std::size_t>(i)];
            return;
        }
        // Removing each reject guarantees the loop ends. With pool 5, 12, 30 and limit 24, drawing
        // 30 erases it and the next draw picks 5 or 12.
        working.erase(working.begin() + i);
    }
    // Callers must check for -1, which means the pool was empty or held nothing within the limit.
    mapValue = -1;
}
