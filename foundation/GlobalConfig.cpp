/*
 * Answers tuning questions from the configuration lists: talent ids, barrier health, boss stages
 * and the hidden-fighting factor. List reads go through InList first, so a bad index is logged and
 * gives a default.
 */
#include "foundation/GlobalConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/Global.h"

namespace {

// An index outside a tuning list is a content fault: it is logged and the caller's default answers.
template <class T>
bool InList(const std::vector<T>& list, long long index, const char* listName) {
    // The index is compared as a signed long long, so a negative one fails here and is never
    // converted to a huge size_t.
    if (index >= 0 && index < static_cast<long long>(list.size())) return true;
    lf::Debug::LogError(std::string("GlobalConfig 列表越界: ") + listName + "[" + std::to_string(index) +
                        "], 长度 " + std::to_string(list.size()));
    return false;
}

}  // namespace

std::string GlobalConfig::GetTowerBuildTalentID(int type) const {
    if (!InList(TowerBuildTalentNameArray, type, "TowerBuildTalentNameArray")) return {};
    return TowerBuildTalentNameArray[static_cast<std::size_t>(type)];
}

float GlobalConfig::BarrierHp(int lv) const {
    if (!InList(BarrierHpList, lv, "BarrierHpList")) return 0;
    return static_cast<float>(BarrierHpList[static_cast<std::size_t>(lv)]);
}

bool GlobalConfig::IsBossStage(int chapterIndex, int stageIndex) const {
    // Chapter and stage count from 1: chapter 1, stage 1 gives 0, and chapter 2, stage 1 gives
    // StageCountEachChapter. Widening before the multiplication avoids int overflow.
    const long long n =
        (static_cast<long long>(chapterIndex) - 1) * Global::StageCountEachChapter + stageIndex - 1;
    // Outside 0 to 249 the answer is a silent false; only a gap within that range is logged.
    if (n < 0 || n > 249) return false;
    if (!InList(BossStageList, n, "BossStageList")) return false;
    return BossStageList[static_cast<std::size_t>(n)];
}

float GlobalConfig::GetHiddenFightingPercent(std::int64_t playerFighting,
                                             std::int64_t stageHiddenFighting) const {
    if (playerFighting >= stageHiddenFighting) return 1;
    // Testing index 3 covers the reads of 0 to 2 as well.
    if (!InList(FightingEnemyHpValue, 3, "FightingEnemyHpValue")) return 1;
    const float d = static_cast<float>(stageHiddenFighting - playerFighting);
    const float f0 = FightingEnemyHpValue[0];
    const float f1 = FightingEnemyHpValue[1];
    const float f2 = FightingEnemyHpValue[2];
    const float f3 = FightingEnemyHpValue[3];
    // With the list {2, 2, 0.5, 1} and d = 3: (2 * 9 + 2 * 2 * 3) * 0.5 + 1 = 16.
    return (f0 * std::pow(d, f1) + 2 * f0 * d) * f2 + f3;
}
