#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sim/BattleRunner.h"
#include "app/sim/HeavyBoard.h"
#include "engine/core/Log.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

// A thousand frames of the heaviest battle the benchmarks measure (200 enemies walking, 40 towers
// firing, about 200 projectiles): the board stays full, nothing is logged as an error, and under the
// sanitizer build no use after free, leak or undefined behaviour is reported on the way.
TEST(HeavyBoardSoakTest, AThousandFramesOfTheFullBoardRunClean) {
    lf::test::TempDir data;
    BattleRunner runner(lf::test::ProgramRun::Source() / "assets", data.Path());
    HeavyBoard board(runner, {});
    std::string error;
    ASSERT_TRUE(board.Build(5, 50, error)) << error;

    std::vector<std::string> errors;
    const int listener =
        lf::Debug::AddListener([&errors](lf::LogType type, std::string_view message, std::string_view) {
            if (type == lf::LogType::Error || type == lf::LogType::Exception) errors.emplace_back(message);
        });
    long projectiles = 0;
    int fewestEnemies = 1 << 30;
    for (int frame = 0; frame < 1000; ++frame) {
        board.Refill();
        board.Frame();
        projectiles += board.Projectiles();
        fewestEnemies = std::min(fewestEnemies, board.Enemies());
        ASSERT_GE(board.Towers(), 40) << "frame " << frame;
    }
    lf::Debug::RemoveListener(listener);
    EXPECT_GE(fewestEnemies, 150);
    EXPECT_GE(projectiles / 1000, 100);  // on average at least half the asked number in flight
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    runner.End();
}

}  // namespace
