// The battle's speed: one heavy battle frame with every game system running (no drawing), whole stages
// played by their plans, the start of a battle, and the memory of every stage played in turn.
//
// The heavy frame is measured on a real stage's battle filled to the physics benchmark's heavy board
// (200 enemies walking, 40 towers firing, about 200 projectiles in flight) and reported beside that
// board's physics step of the same run ("x_physics": how many physics steps one battle frame costs).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/AssetsFolder.h"
#include "app/sim/BattleRunner.h"
#include "app/sim/HeavyBoard.h"
#include "bench/BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The repository's content (the program's folder or up to two above).
fs::path Assets() {
    std::optional<fs::path> found = AssetsFolder::Beside(AssetsFolder::ProgramFolder(nullptr).string());
    return found ? *found : fs::path("assets");
}
// In memory where there is such a place, as the battle runner keeps its own: each battle writes its
// profile, and a synced write to a disk would be timed as the battle's.
fs::path DataFolder() {
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    fs::path p = (fs::is_directory(shm, ec) ? shm : fs::temp_directory_path(ec)) / "lanternfield-bench-data";
    fs::create_directories(p, ec);
    return p;
}

// The resident size now (kB), from /proc/self/status.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_BattleHeavyFrame(benchmark::State& state) {
    BattleRunner runner(Assets(), DataFolder());
    HeavyBoard board(runner, {});
    std::string error;
    // A chapter-5 boss stage: its first kind walks, its five towers stand at level 3.
    if (!board.Build(5, 50, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double enemies = 0, towers = 0, projectiles = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        board.Refill();
        const auto begin = Clock::now();
        board.Frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        enemies += board.Enemies();
        towers += board.Towers();
        projectiles += board.Projectiles();
    }
    const double n = static_cast<double>(state.iterations());
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["median_us"] = median * 1e6;
    state.counters["frame_share_pct"] = median / BattleRunner::kFrameSeconds * 100;
    state.counters["enemies"] = enemies / n;
    state.counters["towers"] = towers / n;
    state.counters["projectiles"] = projectiles / n;
    if (const double physics = BenchFigures()["physics/heavy"]; physics > 0)
        state.counters["x_physics"] = median / physics;
    // The goal: no more than Box2D's step of the same board.
    if (const double box2d = BenchFigures()["box2d/heavy"]; box2d > 0)
        state.counters["x_box2d"] = median / box2d;
    runner.End();
}
BENCHMARK(BM_BattleHeavyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The draw of the heavy board's frame at the window's size by the software renderer: what the window's
// draw phase does each frame (the canvases placed for drawing, the list collected, sorted and
// rasterised), without showing the picture. `x_budget`: that against a 45 fps frame (the goal: a quarter
// of it at most). The plain row draws every pixel by the renderer's reference path; the fast row reports
// `x_plain`, its draw against the plain one's of the same run. The fast row draws with the window's
// threads (bands of rows drawn at once), the one-band row on one thread.
void BM_BattleHeavyDraw(benchmark::State& state, lf::SoftwareRenderer::Path path,
                        int threads = lf::SoftwareRenderer::DefaultThreads()) {
    BattleRunner runner(Assets(), DataFolder());
    HeavyBoard board(runner, {});
    std::string error;
    if (!board.Build(5, 50, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto screen = std::make_shared<lf::SoftwareRenderer>(540, 960);
    screen->SetPath(path);
    screen->SetThreads(threads);
    state.counters["threads"] = path == lf::SoftwareRenderer::Path::Plain ? 1 : threads;
    std::vector<double> draws;
    double items = 0;
    for (auto _ : state) {
        board.Refill();
        board.Frame();  // no backend: the frame itself draws nothing
        lf::FrameRenderer::SetBackend(screen);
        const auto begin = Clock::now();
        lf::Canvas::ForceUpdateCanvases();
        lf::FrameRenderer::RenderFrame();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        lf::FrameRenderer::SetBackend(nullptr);
        state.SetIterationTime(seconds);
        draws.push_back(seconds);
        items += static_cast<double>(lf::FrameRenderer::LastList().Items().size());
    }
    std::sort(draws.begin(), draws.end());
    const double median = draws.empty() ? 0 : draws[draws.size() / 2];
    state.counters["median_us"] = median * 1e6;
    state.counters["x_budget"] = median / BattleRunner::kFrameSeconds;
    state.counters["items"] = items / static_cast<double>(state.iterations());
    const bool plain = path == lf::SoftwareRenderer::Path::Plain;
    if (plain)
        BenchFigures()["draw/plain"] = median;
    else if (const double before = BenchFigures()["draw/plain"]; before > 0)
        state.counters["x_plain"] = median / before;
    runner.End();
}
BENCHMARK_CAPTURE(BM_BattleHeavyDraw, plain, lf::SoftwareRenderer::Path::Plain)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_BattleHeavyDraw, fast, lf::SoftwareRenderer::Path::Fast)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_BattleHeavyDraw, fast_one_band, lf::SoftwareRenderer::Path::Fast, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// A whole stage by its plan at the runner's speed: game seconds per wall second.
void BM_StageByPlan(benchmark::State& state, int chapter, int stage) {
    BattleRunner runner(Assets(), DataFolder());
    double game = 0, wall = 0;
    std::string result;
    for (auto _ : state) {
        BattleRunner::Battle battle;
        battle.chapter = chapter;
        battle.stage = stage;
        BattleRunner::Result r = runner.Run(battle);
        game += r.gameSeconds;
        wall += r.wallSeconds;
        result = r.result;
    }
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["won"] = result == "win";
}
BENCHMARK_CAPTURE(BM_StageByPlan, 1_1, 1, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_StageByPlan, 5_50_boss, 5, 50)->Unit(benchmark::kMillisecond)->Iterations(3);

// From a clean engine to the first frame in which stage 1-1's battle controller is live.
void BM_StartToFirstBattleFrame(benchmark::State& state) {
    BattleRunner runner(Assets(), DataFolder());
    for (auto _ : state) {
        BattleRunner::Battle battle;
        std::string error;
        if (!runner.Begin(battle, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        runner.End();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every stage by its plan and without towers, in one process, as `lanternfield-sim --all` plays them:
// the peak resident size and how much the resident size grew from the first stages to the last.
void BM_AllStagesMemory(benchmark::State& state) {
    for (auto _ : state) {
        BattleRunner runner(Assets(), DataFolder());
        std::vector<long> after;
        for (int c = 1; c <= 5; ++c)
            for (int s = 1; s <= 50; ++s)
                for (bool plan : {true, false}) {
                    BattleRunner::Battle battle;
                    battle.chapter = c;
                    battle.stage = s;
                    battle.plan = plan;
                    runner.Run(battle);
                    after.push_back(ResidentKb());
                }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
        // The mean of the last ten battles against the mean of battles 11 to 20 (the first ones load
        // what every battle shares).
        auto mean = [&](std::size_t from, std::size_t count) {
            double sum = 0;
            for (std::size_t i = from; i < from + count; ++i)
                sum += static_cast<double>(after[i]);
            return sum / static_cast<double>(count);
        };
        state.counters["growth_mb"] = (mean(after.size() - 10, 10) - mean(10, 10)) / 1024;
    }
}
BENCHMARK(BM_AllStagesMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
