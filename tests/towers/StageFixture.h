#pragma once

#include "engine/render/Vector3Int.h"
#include "tests/support/EngineTest.h"

class StageManager;
class TowerManager;

namespace lf::test {

// Stage 1-1 of the game's own content, headless: the battle's templates and scenes registered, chapter
// 1 stage 1 chosen. A test loads "NormalStage" itself.
class StageFixture : public EngineTest {
  protected:
    void SetUp() override;

    // Loads "NormalStage" and runs its set-up (with its second before the first-pause prompt); false when
    // the scene, its controller or its roster is missing.
    bool LoadStage();
    // The empty seat nearest the stage's first path.
    static Vector3Int SeatNearestRoad(const StageManager& stage, TowerManager& roster);
};

}  // namespace lf::test
