// The battle runner over a real battle of stage 1-1 (played past its own guide): a seat step passes on
// only the tap on its own seat, and a click step on a hero-skill button ("Skl0...") only the tap on it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/stage/BattleScene.h"
#include "engine/core/GameObject.h"
#include "features/guide/GuideManager.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/HudFixture.h"

namespace lf::test {
namespace {

// Two empty seats of 1-1, as tile cells.
const Vector3Int kPlotA{-1, 1, 0};
const Vector3Int kPlotB{1, 1, 0};

class GuideBattleTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Past the menu guide, which unlocks the hero's skills in battle.
        SaveData::SaveGuideInfo("GG05");
        ASSERT_NE(StartBattle(), nullptr);
    }
    GuideManager* Run(std::vector<GuideStep> steps) {
        auto data = std::make_shared<GuideData>();
        data->name = "GGT";
        data->StartRoundWhenFinish = false;
        data->StepList = std::move(steps);
        GameObject* above = GameObject::Find(BattleScene::kAboveCanvas);
        GuideManager::Create(above ? &above->GetTransform() : nullptr);
        GameObject* go = GameObject::Find("GuideManager");
        GuideManager* runner = go ? go->GetComponent<GuideManager>() : nullptr;
        if (runner) runner->Init(data, [] {});
        return runner;
    }
    static GuideStep Make(StepOperationType type) {
        GuideStep s;
        s.type = type;
        return s;
    }
    static bool RingOpen() {
        UIManager* ui = UIManager::Instance();
        return ui && ui->UIOperation && ui->UIOperation->isOpening;
    }
};

TEST_F(GuideBattleTest, ASeatStepTakesOnlyTheTapOnItsOwnSeat) {
    GuideStep seat = Make(StepOperationType::ClickSeat);
    seat.targetSeat = kPlotA;
    GuideManager* runner = Run({seat, Make(StepOperationType::WatchTo)});
    ASSERT_NE(runner, nullptr);
    TapWorld(World(kPlotB));
    EXPECT_EQ(runner->index, 0) << "another seat";
    EXPECT_FALSE(RingOpen());
    TapWorld(World(kPlotA));
    EXPECT_EQ(runner->index, 1);
    EXPECT_TRUE(RingOpen()) << "the tap reached the seat";
}

TEST_F(GuideBattleTest, AClickStepOnASkillButtonIsTakenByItsSkillButton) {
    // "Skl01" is a hero-skill button (a Toucher, no plain button): the step passes the tap on to it.
    GameObject* button = GameObject::Find("Skl01");
    ASSERT_TRUE(button && button->GetComponent<Toucher>());
    GuideStep skill = Make(StepOperationType::ClickUI);
    skill.targetName = "Skl01";
    GuideManager* runner = Run({skill, Make(StepOperationType::WatchTo)});
    ASSERT_NE(runner, nullptr);
    TapWorld(World(kPlotA));
    EXPECT_EQ(runner->index, 0) << "a tap elsewhere";
    TapObject("Skl01");
    EXPECT_EQ(runner->index, 1);
}

}  // namespace
}  // namespace lf::test
