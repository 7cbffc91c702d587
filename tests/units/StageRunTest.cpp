#include <any>
#include <cmath>
#include <map>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/support/EngineTest.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

// Stage 1-1 of the game's own content, headless, with no tower built: its waves walk the road, every
// arrival costs base HP, and the battle ends in defeat.
class StageRunTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        lanternfield::RegisterBattleScenes();
        lanternfield::RegisterGameScenes();
        BattleTemplates::RegisterAll();
        Global::currChapter = 1;
        Global::currStage = 1;
    }
};

TEST_F(StageRunTest, StageOneOneWithoutTowersSendsItsWavesDownTheRoadToADefeat) {
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("NormalStage"));
    StageManager* stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    Step(2);
    ASSERT_NE(EnemyManager::Instance(), nullptr);
    ASSERT_NE(Hero::Instance(), nullptr);
    const StageConfig& config = *stage->currConfig;
    const auto& road = config.pathList.at(0).PointArray;
    const int waves = static_cast<int>(config.eConfigList.size());
    const int hpMax = stage->GetHp();
    ASSERT_GT(hpMax, 0);
    EXPECT_EQ(hpMax, Hero::Instance()->HPMax);

    int left = 0;
    GameObject* owner = GameObject::Create("Listener");
    Global::OnEnemyDead.Add(*owner, [&left](Enemy*) { ++left; });
    std::vector<int> hpSeen{hpMax};
    std::map<int, size_t> pointsPassed;  // units on the road (by id) and how many road points each came near
    int maxRound = 1;
    // The player's first press of the pause button starts the rounds.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    // At 0 HP the battle pauses and, with no video to offer, settles on its defeat a second of real time
    // later.
    for (int frame = 0; frame < 20000 && stage->SettledEnd() != StageManager::BattleEnd::Defeat; ++frame) {
        Step(1, 0.1);
        maxRound = std::max(maxRound, stage->round);
        if (stage->GetHp() != hpSeen.back()) hpSeen.push_back(stage->GetHp());
        for (const auto& unit : EnemyManager::Instance()->GetTotalEnemyTarget()) {
            size_t& next = pointsPassed[unit->GetInstanceID()];
            const Vector3 p = unit->GetTransform().Position();
            if (next < road.size() && std::hypot(p.x - road[next][0], p.y - road[next][1]) < 0.2) ++next;
        }
    }
    Global::OnEnemyDead.Clear();

    EXPECT_EQ(stage->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_GE(maxRound, 2) << "more than the first wave was sent";
    EXPECT_LE(maxRound, waves);
    // Every unit seen walked the road's points in order; those that arrived passed them all.
    size_t fullWalks = 0;
    for (const auto& [unit, passed] : pointsPassed)
        fullWalks += passed + 1 >= road.size();
    EXPECT_GE(fullWalks, static_cast<size_t>(hpMax));
    // The base lost its HP arrival by arrival, down to 0.
    ASSERT_GE(hpSeen.size(), 2u);
    for (size_t i = 1; i < hpSeen.size(); ++i)
        EXPECT_LT(hpSeen[i], hpSeen[i - 1]);
    EXPECT_EQ(hpSeen.back(), 0);
    EXPECT_GE(left, hpMax);
    // The defeat window is opened after a second of real time more, with the defeat counted.
    StepSeconds(1.2);
    FUIManager* windows = FUIManager::Instance();
    ASSERT_NE(windows, nullptr);
    ASSERT_FALSE(windows->inUseUI.empty());
    EXPECT_EQ(windows->inUseUI.back()->name, "FUIDefeat_Normal");
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 1);
}

}  // namespace
}  // namespace lf::test
