// Stage 1-1 played whole on the game's own content, from the start scene: a new player's first tap
// leads straight into the battle. Won with the auto-build's plan (its build order driven as the
// battle runner drives it), it ends in the victory window with its stars and gold in the saved profile;
// lost with no tower built, the defeat is counted in the saved profile. The profile is read back from
// the data folder after the engine is reset, so what is checked is what was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "battle/board/BattleTemplates.h"
#include "battle/hud/UIAutoBuild.h"
#include "battle/hud/UIManager.h"
#include "battle/results/FUISetting.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/platform/NativeSide.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

std::filesystem::path Source() {
    const char* dir = std::getenv("LANTERNFIELD_SOURCE_DIR");
    return dir ? dir : ".";
}

class StageScenarioTest : public EngineTest {
  protected:
    static constexpr double kFrame = 1.0 / 45;
    static constexpr int kSpeedKey = -4511;

    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(data.Str());
        AssetStore::SetAssetsDir(Source() / "assets");
        Random::InitState(7);
        Screen::SetSize(540, 960);
        FrameRenderer::SetBackend(nullptr);
        // The desktop plays the phone's part: every video is ready and answered.
        Native::Install(std::make_unique<DesktopNativeSide>(data.Str()));
        lanternfield::RegisterBattleScenes();
        lanternfield::RegisterGameScenes();
        BattleTemplates::RegisterAll();
    }

    // From the start scene to the running battle: the start screen's tap (and the language pick when it
    // is asked), then the frames until the battle's controller is up.
    StageManager* StartFromTheStartScene() {
        SceneManager::LoadSceneImmediate(lanternfield::kStartScene);
        for (int frame = 0; frame < 45 * 20 && !StageManager::Instance(); ++frame) {
            TapWhatTheStartAsks();
            Step(1, kFrame);
        }
        return StageManager::Instance();
    }
    void TapWhatTheStartAsks() {
        for (const char* name : {"btnChinese", "btn4"})
            if (GameObject* go = GameObject::Find(name))
                if (Button* button = go->GetComponent<Button>(); button && go->ActiveInHierarchy())
                    button->OnClick().Invoke();
    }

    // Plays frame by frame until the end is settled and its window is open (or a time limit of game
    // time passes): windows opened by the set-up are closed as a player would, the first press of the
    // pause button starts the rounds, and with `build` the auto-build's plan builds the towers.
    void Play(bool build) {
        bool speedSet = false;
        bool started = false;
        double readyAt = 0;
        for (int frame = 0; frame < 45 * 60 * 20; ++frame) {
            StageManager* stage = StageManager::Instance();
            if (!stage) return;
            if (stage->SettledEnd() == StageManager::BattleEnd::None) {
                if (!speedSet) {
                    TimeScaler::SetTimeScale(kSpeedKey, 4, false);
                    speedSet = true;
                }
                if (FUIManager* windows = FUIManager::Instance(); windows && !windows->inUseUI.empty()) {
                    const auto& top = windows->inUseUI.back();
                    if (top && top->uiScript) top->uiScript->OnClose();
                    readyAt = Time::TimeAsDouble() + 1;
                }
                const bool ready = !SceneMgr::isLoading && Time::TimeAsDouble() >= readyAt;
                if (ready && build)
                    if (UIAutoBuild* button = UIAutoBuild::Instance();
                        button && !button->inBuild && button->CheckOperation())
                        button->StartPlan();
                if (ready && !started && stage->inFirst) {
                    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
                    started = true;
                }
            } else if (OpenWindow()) {
                return;
            }
            Step(1, kFrame);
        }
    }
    // The name of the top window; none when no window is open.
    static std::optional<std::string> OpenWindow() {
        FUIManager* windows = FUIManager::Instance();
        if (!windows || windows->inUseUI.empty()) return std::nullopt;
        const auto& top = windows->inUseUI.back();
        if (!top) return std::nullopt;
        return top->name;
    }
    // The profile as the data folder holds it.
    void ReadBackTheProfile() {
        Engine::Reset();
        RegisterLayerHooks();
        Application::SetPersistentDataPath(data.Str());
        AssetStore::SetAssetsDir(Source() / "assets");
        SaveData::Load();
    }

    TempDir data;
};

TEST_F(StageScenarioTest, StageOneWonWithTheAutoBuildSavesItsStarsAndGold) {
    StageManager* stage = StartFromTheStartScene();
    ASSERT_NE(stage, nullptr) << "the new player's tap leads into the battle";
    ASSERT_EQ(Global::currChapter, 1);
    ASSERT_EQ(Global::currStage, 1);
    const int goldBefore = SaveData::GetResourceCount(ResourceType::Gold);
    Play(true);
    stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->SettledEnd(), StageManager::BattleEnd::Win) << "hp " << stage->GetHp();
    EXPECT_EQ(OpenWindow(), "FUIVictory_Normal");
    const int stars = stage->GetStageValue();
    EXPECT_GE(stars, 1);
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    EXPECT_GE(gold, goldBefore + stage->currConfig->clearStageGold + static_cast<int>(stage->getGold));
    // The window closed without an answer answers for the menu, where the battle goes.
    FUIManager::Instance()->inUseUI.back()->uiScript->OnClose();
    Step(3, kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "UIScene");

    ReadBackTheProfile();
    const std::optional<StageStatus> saved = SaveData::GetStageStatus(1, 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->star, stars);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 0);
}

TEST_F(StageScenarioTest, StageOneLostWithNoTowerCountsTheDefeat) {
    StageManager* stage = StartFromTheStartScene();
    ASSERT_NE(stage, nullptr);
    Play(false);
    stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(stage->GetHp(), 0);
    // The revive was offered first; without its window's template (not built here) the offer is
    // refused and the defeat follows.
    EXPECT_TRUE(log.Contains("The revive offer window could not be opened"));
    EXPECT_EQ(OpenWindow(), "FUIDefeat_Normal");

    ReadBackTheProfile();
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 1);
    EXPECT_FALSE(SaveData::GetStageStatus(1, 1).has_value());
}

TEST_F(StageScenarioTest, TheSettingsWindowPausesAndItsLeaveCountsADefeatAfterAMinute) {
    StageManager* stage = StartFromTheStartScene();
    ASSERT_NE(stage, nullptr);
    // The rounds started, then a minute and a second of game time without a tower.
    for (int frame = 0; frame < 45 * 10 && (SceneMgr::isLoading || !stage->inFirst); ++frame)
        Step(1, kFrame);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    const double start = Time::TimeAsDouble();
    while (Time::TimeAsDouble() - start < 61)
        Step(1, kFrame);
    ASSERT_EQ(stage->SettledEnd(), StageManager::BattleEnd::None);
    // The interface's settings button opens 5005, which holds the game while it shows.
    UIManager* ui = UIManager::Instance();
    ASSERT_TRUE(ui && ui->btnOperation);
    ui->btnOperation->OnClick().Invoke();
    Step(1, kFrame);
    ASSERT_EQ(OpenWindow(), "FUISetting");
    EXPECT_EQ(TimeScaler::Speed(), 0);
    const double held = Time::TimeAsDouble();
    Step(45, kFrame);
    EXPECT_EQ(Time::TimeAsDouble(), held);
    auto* window = dynamic_cast<FUISetting*>(FUIManager::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(window && window->btnExitGame);
    window->btnExitGame->OnClick().Invoke();
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 1);
    Step(2, kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "UIScene");
    EXPECT_EQ(TimeScaler::Speed(), 1);
}

}  // namespace
}  // namespace lf::test
