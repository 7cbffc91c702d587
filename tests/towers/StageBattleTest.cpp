// Stage 1-1 of the game's own content, headless: a tower built on a seat through the roster shoots the
// first wave, and its kills are paid in energy.
#include <cmath>
#include <vector>

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "tests/towers/StageFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace {

using StageBattleTest = lf::test::StageFixture;

TEST_F(StageBattleTest, ATowerBuiltThroughTheRosterShootsTheFirstWaveAndItsKillsPayEnergy) {
    ASSERT_TRUE(LoadStage());
    StageManager* stage = StageManager::Instance();
    TowerManager* roster = TowerManager::Instance();
    ASSERT_FALSE(roster->useTowerList.empty());
    ASSERT_FALSE(roster->GetTotalEmptySeat().empty());
    const lf::Vector3Int seat = SeatNearestRoad(*stage, *roster);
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
