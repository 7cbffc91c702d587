#pragma once

#include <vector>

namespace lf {
class JsonReader;
}

// The map pools of the climb and daily modes (the asset "ClimbStageCollection" of "ABConfig/General"):
// map numbers of ordinary battles and of boss battles.
class ClimbStageCollection {
  public:
    static ClimbStageCollection Read(const lf::JsonReader& reader);

    std::vector<int> ClimbNormalPool;
    std::vector<int> ClimbBossPool;

    void GetStageInNormalPool(int unlockChapterIndex, int unlockStageIndex, int& mapValue) const;
    void GetStageInBossPool(int unlockChapterIndex, int unlockStageIndex, int& mapValue) const;
    // A uniformly random number of the pool that the player has reached (at most their furthest stage as a
    // map number); -1 when there is none.
    static void GetStage(const std::vector<int>& pool, int unlockChapterIndex, int unlockStageIndex,
                         int& mapValue);
};
