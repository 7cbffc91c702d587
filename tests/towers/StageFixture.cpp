/*
 * Gets a test from nothing to a running stage. SetUp registers the scenes and picks the stage,
 * LoadStage then loads the scene by its registered name and steps it, and SeatNearestRoad ranks
 * the roster's empty seats by their distance to the road, which needs the stage and roster
 * LoadStage has checked.
 */
#include "tests/towers/StageFixture.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "towers/core/TowerManager.h"

namespace lf::test {

namespace {

// The distance from a point to the stage's first path.
float ToPath(const StageConfig& config, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    const auto& points = config.pathList.at(0).PointArray;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a{points[i][0], points[i][1]}, b{points[i + 1][0], points[i + 1][1]};
        const Vector2 ab = b - a;
        // t is the nearest point as a share of the segment, held in 0 to 1 so that a point beyond
        // an end measures to that end. The 1e-6 floor prevents 0 / 0 when two path points
        // coincide.
        const float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

}  // namespace

void StageFixture::SetUp() {
    EngineTest::SetUp();
    Screen::SetSize(540, 960);
    BattleTemplates::RegisterAll();
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterGameScenes();
    Global::currChapter = 1;
    Global::currStage = 1;
}

bool StageFixture::LoadStage() {
    if (!SceneManager::LoadSceneImmediate("NormalStage") || !StageManager::Instance()) return false;
    StepSeconds(1.5);
    return TowerManager::Instance() != nullptr;
}

Vector3Int StageFixture::SeatNearestRoad(const StageManager& stage, TowerManager& roster) {
    const std::vector<Vector3Int> seats = roster.GetTotalEmptySeat();
    // min_element gives end() for no seats, which must not be dereferenced.
    if (seats.empty() || !stage.currConfig) return {};
    return *std::min_element(seats.begin(), seats.end(), [&](Vector3Int a, Vector3Int b) {
        return ToPath(*stage.currConfig, {float(a.x), float(a.y)}) <
               ToPath(*stage.currConfig, {float(b.x), float(b.y)});
    });
}

}  // namespace lf::test
