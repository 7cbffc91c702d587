// The menu scene's set-up: the window manager's steps in their order, each owner higher up reached
// through its hook (and logged while nothing is registered), the entry's daily checks after its wait,
// and the stage download's result in the common toast.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/DownloadComponent.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UIEntry.h"
#include "foundation/windows/UIMsgShow.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace {

using MenuSetUpTest = lf::test::WindowTest;

// A player with two unlocked towers, one still marked as away on a farm task from an earlier run.
void TowersWithAStaleFarmMark() {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTowerUnlock("T201");
    SaveData::SaveTowerUnlock("T302");
    SaveData::SaveOccupiedTower("T302");
}

TEST_F(MenuSetUpTest, TheManagersStepsRunInOrderThroughTheHooksOfTheirOwners) {
    TowersWithAStaleFarmMark();
    std::vector<std::string> steps;
    GameHooks::Get().NeedGuide.Register([&](UIMgr& manager) {
        // After the registry is loaded and before the menu music.
        EXPECT_EQ(&manager, UIMgr::Instance());
        EXPECT_TRUE(manager.uiConfig);
        EXPECT_EQ(AudioController::Instance()->currBGM, AudioName::Null);
        steps.push_back("NeedGuide");
    });
    GameHooks::Get().LoginAndStageCheck.Register([&] {
        // After the music and the recount of the farm marks.
        EXPECT_EQ(AudioController::Instance()->currBGM, AudioName::BGM_Main);
        EXPECT_TRUE(SaveData::TowerOccupied->Empty());
        steps.push_back("LoginAndStageCheck");
    });
    Menu();
    EXPECT_EQ(steps, (std::vector<std::string>{"NeedGuide", "LoginAndStageCheck"}));
    EXPECT_FALSE(log.Contains("nothing is registered"));
}

// While the guide and the milestones are not built, their steps are logged and the set-up goes on.
TEST_F(MenuSetUpTest, StepsWhoseOwnersDoNotExistYetAreLogged) {
    TowersWithAStaleFarmMark();
    GameHooks::Get().NeedGuide.Clear();
    GameHooks::Get().LoginAndStageCheck.Clear();
    Menu();
    EXPECT_EQ(log.Count("GameHooks.NeedGuide: nothing is registered", lf::LogType::Warning), 1);
    EXPECT_EQ(log.Count("GameHooks.LoginAndStageCheck: nothing is registered", lf::LogType::Warning), 1);
    EXPECT_EQ(AudioController::Instance()->currBGM, AudioName::BGM_Main);
    EXPECT_TRUE(SaveData::TowerOccupied->Empty());
}

// The entry runs the day's checks again once its 0.3 s of real time are over, also while paused.
TEST_F(MenuSetUpTest, TheEntryRunsTheDailyChecksAfterItsWaitOnRealTime) {
    int daily = 0;
    GameHooks::Get().DailyStartUp.Register([&] { ++daily; });
    EnterScene("UIScene");
    lf::GameObject::Create("UIEntry")->AddComponent<UIEntry>();
    SetTimeScale(0);
    Step(1, 0.01);  // Start: the wait begins
    StepSeconds(0.28, 0.01);
    EXPECT_EQ(daily, 0);
    StepSeconds(0.04, 0.01);
    EXPECT_EQ(daily, 1);
    StepSeconds(1, 0.01);
    EXPECT_EQ(daily, 1);
}

std::vector<std::string> ToastTexts(UIMgr* menu) {
    std::vector<std::string> texts;
    auto it = menu->PermanentWinDict.find(PermanentUI::CommonMsg);
    if (it == menu->PermanentWinDict.end()) return texts;
    for (lf::Transform* child : it->second->uiScript->GetTransform().Children())
        if (auto* line = child->GetGameObject().GetComponent<UIMsgShow>())
            if (line->GetGameObject().ActiveSelf()) texts.push_back(line->txtMsg->GetText());
    return texts;
}

// The stage download (which always fails after 5 s of game time) shows its result in the common toast.
TEST_F(MenuSetUpTest, TheStageDownloadShowsItsResultInTheToast) {
    UIMgr* menu = Menu();
    auto* download = lf::GameObject::Create("ComponentMgr")->AddComponent<DownloadComponent>();
    download->DownLoadResouce(1, 2, nullptr);
    Step(20, 0.25);
    EXPECT_TRUE(ToastTexts(menu).empty());
    Step(1, 0.25);
    EXPECT_EQ(download->status, DownloadComponent::kFailed);
    EXPECT_EQ(ToastTexts(menu),
              std::vector<std::string>{RVLocalization::GetText("UI_DownloadComponentsText_LOADFAILER")});
}

}  // namespace
