// Stage 1-1 of the game's own content, headless: a tower built on a seat through the roster shoots the
// first wave, and its kills are paid in energy.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace {

class StageBattleTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        lf::Screen::SetSize(540, 960);
        BattleTemplates::RegisterAll();
        lanternfield::RegisterBattleScenes();
        lanternfield::RegisterGameScenes();
        Global::currChapter = 1;
        Global::currStage = 1;
    }
    // The distance from a point to the stage's first path.
    static float ToPath(const StageConfig& config, lf::Vector2 p) {
        float best = std::numeric_limits<float>::max();
        const auto& points = config.pathList.at(0).PointArray;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const lf::Vector2 a{points[i][0], points[i][1]}, b{points[i + 1][0], points[i + 1][1]};
            const lf::Vector2 ab = b - a;
            const float t =
                std::clamp(lf::Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, lf::Vector2::Distance(p, a + ab * t));
        }
        return best;
    }
};

TEST_F(StageBattleTest, ATowerBuiltThroughTheRosterShootsTheFirstWaveAndItsKillsPayEnergy) {
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("NormalStage"));
    StageManager* stage = StageManager::Instance();
    ASSERT_TRUE(stage);
    StepSeconds(1.5);  // the set-up, with its second before the first-pause prompt
    TowerManager* roster = TowerManager::Instance();
    ASSERT_TRUE(roster);
    ASSERT_FALSE(roster->useTowerList.empty());

    // The empty seat nearest the road.
    const std::vector<lf::Vector3Int> seats = roster->GetTotalEmptySeat();
    ASSERT_FALSE(seats.empty());
    const lf::Vector3Int seat = *std::min_element(seats.begin(), seats.end(), [&](auto a, auto b) {
        return ToPath(*stage->currConfig, {float(a.x), float(a.y)}) <
               ToPath(*stage->currConfig, {float(b.x), float(b.y)});
    });
    const float start = stage->Energy();
    roster->WhenClickSeat(lf::RaycastHit2D{}, seat);
    roster->WhenBuildClick(0);
    Tower* tower = nullptr;
    ASSERT_EQ(roster->HasTower(seat, tower), 1);
    const float afterBuild = stage->Energy();
    EXPECT_LT(afterBuild, start);
    lf::Ref<Tower> built(tower);
    int hits = 0;
    tower->OnHitAfter.Add(*tower, [&hits](Tower*, IUnit*) { ++hits; });
    int deaths = 0;
    Global::OnEnemyDead.Add(*roster, [&deaths](Enemy*) { ++deaths; });

    // The first press of the pause button starts the rounds.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    StepSeconds(30);
    ASSERT_TRUE(built);
    EXPECT_GT(hits, 0) << "the tower shot the wave";
    EXPECT_GT(deaths, 0);
    EXPECT_GT(stage->Energy(), afterBuild) << "kills paid in energy";
    // Wave 1 is of one kind, each kill paying its spawn entry's energy.
    const float perKill = stage->currConfig->eConfigList.at(0).ECData.at(0).energyGet;
    ASSERT_GT(perKill, 0);
    const float kills = (stage->Energy() - afterBuild) / perKill;
    EXPECT_FLOAT_EQ(kills, std::round(kills));
    EXPECT_LE(kills, static_cast<float>(deaths));
    // The log shows what happened.
    lf::Debug::Log("stage 1-1: the tower on (" + std::to_string(seat.x) + ", " + std::to_string(seat.y) +
                   ") hit " + std::to_string(hits) + " times, " + std::to_string(deaths) +
                   " enemies left the battle, energy " + std::to_string(start) + " -> " +
                   std::to_string(afterBuild) + " -> " + std::to_string(stage->Energy()));
}

}  // namespace
