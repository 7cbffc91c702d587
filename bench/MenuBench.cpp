// The menu's speed: one frame of the menu scene on the game page, and for each window of the registry that
// the menu opens, the time from its opening to the end of its first frame; both as shares of the 22 ms
// frame of 45 frames a second (goals: the menu frame under a tenth of a frame, every window open within
// one frame). The frames are the game's logic without drawing, as the battle's frame rows measure it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/AssetsFolder.h"
#include "battle/BattleHooks.h"
#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/render/FrameRenderer.h"
#include "features/FeaturesHooks.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIConfig.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/MonetisationHooks.h"
#include "monetisation/buy/BuyTemplates.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/revive/ReviveTemplates.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/SaveData.h"
#include "screens/MenuScene.h"
#include "screens/ScreensHooks.h"
#include "screens/UIMainPanel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 45;
constexpr double kFrameBudgetUs = 22000;

fs::path MenuAssets() {
    std::optional<fs::path> found = AssetsFolder::Beside(AssetsFolder::ProgramFolder(nullptr).string());
    return found ? *found : fs::path("assets");
}

// The menu scene of a player past the guides, as the program shows it after the start screen, stepped
// until its main panel has loaded its pages; false when it never does.
bool OpenMenu() {
    lf::Engine::Reset();
    GameHooks::ClearAll();
    lanternfield::RegisterBattleHooks();
    lanternfield::RegisterMonetisationHooks();
    lanternfield::RegisterScreensHooks();
    lanternfield::RegisterFeaturesHooks();
    std::error_code ec;
    const fs::path data = fs::temp_directory_path(ec) / "lanternfield-bench-menu";
    fs::create_directories(data, ec);
    fs::remove(data / "Data", ec);
    lf::Application::SetPersistentDataPath(data.string());
    lf::Application::SetVersion(Global::kAppVersion);
    lf::AssetStore::SetAssetsDir(MenuAssets());
    lf::Random::InitState(1);
    lf::Screen::SetSize(540, 960);
    lf::FrameRenderer::SetBackend(nullptr);
    lf::Native::Install(std::make_unique<lf::ScriptedNativeSide>());
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterMenuScene();
    lanternfield::RegisterGameScenes();
    BattleTemplates::RegisterAll();
    PrizeTemplates::RegisterAll();
    ChestTemplates::RegisterAll();
    ReviveTemplates::RegisterAll();
    BuyTemplates::RegisterAll();
    SaveData::Load();
    SaveData::SeedNewPlayer();
    SaveData::SaveGuideInfo("GuidePass1.7");
    Global::LoginTimeIsReady = true;
    lf::SceneManager::LoadSceneImmediate("UIScene");
    for (int i = 0; i < 300; ++i) {
        UIMgr* menu = UIMgr::Instance();
        if (menu && menu->UIMainPanel && menu->UIMainPanel->initialStart) return true;
        lf::Engine::StepFrames(1, kFrameSeconds);
    }
    return false;
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_MenuFrame(benchmark::State& state) {
    if (!OpenMenu()) {
        state.SkipWithError("the menu did not open");
        return;
    }
    // Settled: the open animations and the first countdown ticks are over.
    lf::Engine::StepFrames(90, kFrameSeconds);
    std::vector<double> us;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        lf::Engine::StepFrames(1, kFrameSeconds);
        us.push_back(Micros(Clock::now() - start));
    }
    std::sort(us.begin(), us.end());
    const double median = us.empty() ? 0 : us[us.size() / 2];
    state.counters["median_us"] = median;
    state.counters["frame_share_pct"] = 100 * median / kFrameBudgetUs;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Each window once (one run): its opening, its Init and the frame after, timed; then closed untimed.
// The counters are the share of a frame per window id ("w2307_pct") and the largest of them.
void BM_MenuWindowOpen(benchmark::State& state) {
    if (!OpenMenu()) {
        state.SkipWithError("the menu did not open");
        return;
    }
    UIMgr* menu = UIMgr::Instance();
    std::vector<int> ids;
    if (menu->uiConfig)
        for (const WindBaseMsg& msg : menu->uiConfig->SecondLevelMsg)
            if (msg.winID < 5000) ids.push_back(msg.winID);
    double worst = 0;
    for (auto _ : state) {
        for (int id : ids) {
            const std::vector<std::any> args =
                id == 3202 ? std::vector<std::any>{std::string("T201")} : std::vector<std::any>{};
            const Clock::time_point start = Clock::now();
            UIBase* window = menu->OpenUI(static_cast<CommonUI>(id), true);
            if (window) window->Init(nullptr, args);
            lf::Engine::StepFrames(1, kFrameSeconds);
            const double us = Micros(Clock::now() - start);
            state.PauseTiming();
            if (window) {
                state.counters["w" + std::to_string(id) + "_pct"] = 100 * us / kFrameBudgetUs;
                worst = std::max(worst, us);
            }
            menu->CloseAllUI();
            lf::Engine::StepFrames(20, kFrameSeconds);
            state.ResumeTiming();
        }
    }
    state.counters["max_pct"] = 100 * worst / kFrameBudgetUs;
}
BENCHMARK(BM_MenuWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
