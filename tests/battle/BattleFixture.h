#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {

// One cell of a fixture map, as the stage asset writes it.
struct FixtureCell {
    FixtureCell(int main_ = 0, int sub_ = 0, int three_ = 0, int four_ = 0, int five_ = 0, int pool_ = 0,
                std::string towerID_ = {}, int towerLv_ = 0)
        : main(main_),
          sub(sub_),
          three(three_),
          four(four_),
          five(five_),
          pool(pool_),
          towerID(std::move(towerID_)),
          towerLv(towerLv_) {}
    int main = 0;
    int sub = 0;
    int three = 0;
    int four = 0;
    int five = 0;
    int pool = 0;
    std::string towerID;
    int towerLv = 0;
};

// A battle on its own content: a temporary assets folder with the tuning and window registry of the
// game, one stage (chapter 1, stage 1) whose map, waves and fields the test writes, its theme and road
// pictures, the seat tile, the barrier pictures and a hero template; the battle scenes registered; a
// 540 x 960 screen. Load() builds "NormalStage" (the controller wakes); the set-up runs on the next Step.
class BattleFixture : public EngineTest {
  protected:
    void SetUp() override;

    // The stage asset, written by Load(); tests edit it first. Its map starts empty but for a hero cell
    // at column 3, row 10.
    nlohmann::json stage;
    // The tuning asset, written by Load().
    nlohmann::json tuning;
    // The map cell at column x, row y.
    void SetCell(int x, int y, FixtureCell cell);
    // One wave of one enemy, `waves` times.
    void SetWaves(int waves);
    // Writes the content and loads the scene; the controller, or none.
    StageManager* Load(const char* scene = "NormalStage");
    // Writes the content only (a second battle on the same content reloads the scene).
    void WriteContent();

    // Fills the controller's calls out with recorders appending their names to `calls`, and the hero's
    // HP ceiling with `hpMax`.
    void RecordSteps(StageManager& stage, int hpMax = 10);
    std::vector<std::string> calls;
    // The base HP the hero's bar was last shown with, the last hurt reaction.
    int shownHp = -1;
    int hurt = 0;
    // The record the last victory or defeat window was opened with (the recorders answer "opened").
    std::shared_ptr<NormalBattleResult> result;

    TempDir assets;
};

}  // namespace lf::test
