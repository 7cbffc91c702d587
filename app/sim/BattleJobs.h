#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/sim/BattleRunner.h"

// Plays a list of battles over several processes at once. The game's state is one per process, so each
// job is a process of its own (forked), with its own battle runner and data folder; a battle there is set
// up from a clean engine and its own seed exactly as in a one-job run, so the results are the same. Jobs
// take the next battle of the list as they finish one (a counter they share), and hand their results back
// through a pipe; the caller gets them in the list's order, each as soon as all before it are in.
class BattleJobs {
  public:
    using Report = std::function<void(std::size_t index, const BattleRunner::Result& result)>;

    // The results of `battles` in order; `report` (when given) sees each in order as it comes. One job:
    // played here, one after the other.
    static std::vector<BattleRunner::Result> Play(const std::vector<BattleRunner::Battle>& battles, int jobs,
                                                  const std::filesystem::path& assetsDir,
                                                  const std::filesystem::path& dataDir,
                                                  const Report& report = {});
    // The number of jobs when none is asked: every core.
    static int DefaultJobs();
};
