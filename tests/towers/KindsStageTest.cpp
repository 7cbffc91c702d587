// Stage 1-1 of the game's content, headless, with one tower of each attack kind of the splash, area,
// ray, impale and fission families built on the seat nearest the road: the first waves play without an
// error and the tower attacks and deals its hits.
#include <string>

#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "foundation/events/QMsgDispatcher.h"
#include "tests/towers/StageFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/core/TowerTemplates.h"

namespace {

class KindsStageTest : public lf::test::StageFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(KindsStageTest, AKindsTowerPlaysTheFirstWavesWithoutAnError) {
    const std::string id = GetParam();
    auto prefab =
        lf::AssetStore::Load<TowerPrefabData>(TowerTemplates::kBundlePrefix + id, TowerPrefabData::kName);
    ASSERT_TRUE(prefab);
    ASSERT_TRUE(TowerTemplates::HasKind(prefab->towerKind)) << id << " is a " << prefab->towerKind;
    ASSERT_TRUE(TowerTemplates::HasLauncher(prefab->launcher));

    ASSERT_TRUE(LoadStage());
    TowerManager* roster = TowerManager::Instance();
    ASSERT_FALSE(roster->GetTotalEmptySeat().empty());
    const lf::Vector3Int seat = SeatNearestRoad(*StageManager::Instance(), *roster);
    log.Clear();
    Tower* tower = roster->BuildTower(seat, id, 1, false);
    ASSERT_TRUE(tower);
    lf::Ref<Tower> built(tower);
    int attacks = 0, damages = 0;
    tower->OnAttackAnimBegin.Add(*tower, [&attacks](Tower*) { ++attacks; });
    tower->SetActionHitBefore(Tower::HitBeforeHandler(*tower, [&damages](Tower*, IUnit*, float d) {
        ++damages;
        return d;
    }));
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    StepSeconds(25);
    ASSERT_TRUE(built);
    EXPECT_GT(attacks, 0) << id;
    EXPECT_GT(damages, 0) << id << ": its hits reached the units";
    EXPECT_EQ(log.Errors(), 0) << id;
    for (const auto& line : log.Lines())
        if (line.type == lf::LogType::Error || line.type == lf::LogType::Exception)
            ADD_FAILURE() << id << ": " << line.message;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindsStageTest,
                         ::testing::Values("T101", "T102", "T104", "T203", "T204", "T302", "T304", "T401",
                                           "T402", "T403", "T404", "T503", "T504"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
