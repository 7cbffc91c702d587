/*
 * Opens the tower unlock panel through the window manager and checks what it shows and how often
 * it calls its opener back. The fixture keeps the shared record it hands over, so a test can still
 * change the callback while the panel is open. The callbacks add to one counter, which tells a
 * normal close, a destroyed panel and a cleared callback apart.
 */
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
    // Opened as the battle set-up opens it: with the record shared.
    TowerShowPanel* OpenPanel(std::shared_ptr<const TowerData> data) {
        show = std::make_shared<UnlockTowerShowData>();
        show->UnLockTowerData = std::move(data);
        show->CallBackAction = [this] { ++calledBack; };
        return Open<TowerShowPanel>(CommonUI::FUIUnlockTower, {std::any(show)});
    }
    std::shared_ptr<UnlockTowerShowData> show;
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
    // The callback has already come with the tap; the hidden object and the manager's emptied list
    // are checked after 0.3 s, because closing takes time.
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
    // A turn from 0 to 90 degrees in 1.5 s is 60 degrees a second; the tolerance of 2 degrees is
    // about 0.03 s of turning.
    StepSeconds(1.5);
    EXPECT_NEAR(w->transLightBg->LocalEulerAngles().z, 90, 2);
}

TEST_F(TowerShowPanelTest, ADestroyedPanelCallsBackSoTheSetUpNeverWaitsForEver) {
    TowerShowPanel* w = OpenPanel(nullptr);
    // No tap came before this, so the single call can come from the destruction alone.
    DestroyImmediate(&w->GetGameObject());
    EXPECT_EQ(calledBack, 1);
    EXPECT_TRUE(log.Contains("destroyed before it was closed; calls back"));
}

TEST_F(TowerShowPanelTest, ACallbackItsOwnerClearedIsNotCalled) {
    TowerShowPanel* w = OpenPanel(nullptr);
    // The panel holds the same record, so clearing the callback here reaches it after opening.
    show->CallBackAction = nullptr;
    Tap(w->btn);
    DestroyImmediate(&w->GetGameObject());
    EXPECT_EQ(calledBack, 0);
}

TEST_F(TowerShowPanelTest, TheRecordMayAlsoComeByValue) {
    UnlockTowerShowData value;
    value.CallBackAction = [this] { ++calledBack; };
    auto* w = Open<TowerShowPanel>(CommonUI::FUIUnlockTower, {value});
    Tap(w->btn);
    EXPECT_EQ(calledBack, 1);
}

}  // namespace
}  // namespace lf::test
