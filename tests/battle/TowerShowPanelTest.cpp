#include <memory>
#include <string>

#include "battle/results/TowerShowPanel.h"
#include "battle/results/UnlockTowerShowData.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

class TowerShowPanelTest : public ResultWindowTest {
  protected:
    TowerShowPanel* OpenPanel(std::shared_ptr<const TowerData> data) {
        UnlockTowerShowData show;
        show.UnLockTowerData = std::move(data);
        show.CallBackAction = [this] { ++calledBack; };
        return Open<TowerShowPanel>(CommonUI::FUIUnlockTower, {show});
    }
    int calledBack = 0;
};

TEST_F(TowerShowPanelTest, WithoutTowerDataItStillCallsBackWhenClosed) {
    TowerShowPanel* w = OpenPanel(nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtName->GetText(), RVLocalization::GetText("UI_TowerShowPanelText_UNLOCK"));
    EXPECT_FALSE(w->towerAnimation->GetSkeletonData());
    Step();
    EXPECT_EQ(calledBack, 0);
    Tap(w->btn);
    EXPECT_EQ(calledBack, 1);
    Tap(w->btn);  // a second tap while it closes
    EXPECT_EQ(calledBack, 1);
    StepSeconds(0.3);
    EXPECT_FALSE(w->GetGameObject().ActiveSelf());
    EXPECT_TRUE(manager->inUseUI.empty());
}

TEST_F(TowerShowPanelTest, ATowerShowsItsNameAndIdleFigure) {
    std::shared_ptr<const TowerData> data = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/T201");
    ASSERT_TRUE(data);
    TowerShowPanel* w = OpenPanel(data);
    EXPECT_EQ(w->txtName->GetText(),
              data->GetTowerName() + " " + RVLocalization::GetText("UI_TowerShowPanelText_UNLOCK"));
    EXPECT_EQ(w->txtDescr->GetText(), data->GetDescr());
    ASSERT_TRUE(w->towerAnimation->GetSkeletonData());
    EXPECT_NE(w->towerAnimation->Label().find("idle"), std::string::npos) << w->towerAnimation->Label();
    // The light turns on real time, also while the battle is paused.
    SetTimeScale(0);
    StepSeconds(1.5);
    EXPECT_NEAR(w->transLightBg->LocalEulerAngles().z, 90, 2);
}

TEST_F(TowerShowPanelTest, ADestroyedPanelCallsBackSoTheSetUpNeverWaitsForEver) {
    TowerShowPanel* w = OpenPanel(nullptr);
    DestroyImmediate(&w->GetGameObject());
    EXPECT_EQ(calledBack, 1);
    EXPECT_TRUE(log.Contains("destroyed before it was closed; calls back"));
}

}  // namespace
}  // namespace lf::test
