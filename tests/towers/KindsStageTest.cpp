// Stage 1-1 of the game's content, headless, with one tower of each attack kind of the splash, area,
// ray, impale and fission families built on the seat nearest the road: the first waves play without an
// error and the tower attacks and deals its hits.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/core/TowerTemplates.h"

namespace {

class KindsStageTest : public lf::test::EngineTest, public ::testing::WithParamInterface<const char*> {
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

TEST_P(KindsStageTest, AKindsTowerPlaysTheFirstWavesWithoutAnError) {
    const std::string id = GetParam();
    auto prefab =
        lf::AssetStore::Load<TowerPrefabData>(TowerTemplates::kBundlePrefix + id, TowerPrefabData::kName);
    ASSERT_TRUE(prefab);
    ASSERT_TRUE(TowerTemplates::HasKind(prefab->towerKind)) << id << " is a " << prefab->towerKind;
    ASSERT_TRUE(TowerTemplates::HasLauncher(prefab->launcher));

    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("NormalStage"));
    StageManager* stage = StageManager::Instance();
    ASSERT_TRUE(stage);
    StepSeconds(1.5);
    TowerManager* roster = TowerManager::Instance();
    ASSERT_TRUE(roster);
    const std::vector<lf::Vector3Int> seats = roster->GetTotalEmptySeat();
    ASSERT_FALSE(seats.empty());
    const lf::Vector3Int seat = *std::min_element(seats.begin(), seats.end(), [&](auto a, auto b) {
        return ToPath(*stage->currConfig, {float(a.x), float(a.y)}) <
               ToPath(*stage->currConfig, {float(b.x), float(b.y)});
    });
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
