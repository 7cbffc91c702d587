#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/BattleRunner.h"

// The chart of a run over every stage (`lanternfield-sim --all --chart FILE`): base HP left and game
// seconds per stage, one line for each plan played, drawn as a PNG by gnuplot (the Debian package
// gnuplot-nox), which the scripts install when it is missing.
class BattleChart {
  public:
    // Writes the chart of `results` (stages "C-S" in any order) to `file`; false with `error` set when
    // gnuplot is missing or fails.
    static bool Write(const std::vector<BattleRunner::Result>& results, const std::filesystem::path& file,
                      std::string& error);
};
