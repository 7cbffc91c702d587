#include "app/sim/SimProgram.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/AssetsFolder.h"
#include "app/sim/BalanceCheck.h"
#include "app/sim/BattleChart.h"
#include "app/sim/BattleJobs.h"
#include "app/sim/BattleRunner.h"
#include "app/sim/SimOptions.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"

namespace fs = std::filesystem;

namespace {

// A data folder of the run's own, removed when the run ends: in memory (/dev/shm) where there is such a
// place, since each battle writes its new profile and its result, and a synced write to a disk costs more
// than a light battle.
class RunFolder {
  public:
    RunFolder() {
        std::error_code ec;
        const fs::path shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path(ec);
        path_ = base / ("lanternfield-sim-" + std::to_string(::getpid()));
        fs::create_directories(path_, ec);
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The game's log lines on the error stream while the run lasts (--log): the listener writes into the
// caller's stream, so it goes when the run returns.
class LogEcho {
  public:
    explicit LogEcho(std::ostream& err)
        : id_(lf::Debug::AddListener([&err](lf::LogType type, std::string_view message, std::string_view) {
              err << "[" << lf::LogTypeName(type) << "] " << message << "\n";
          })) {}
    ~LogEcho() { lf::Debug::RemoveListener(id_); }
    LogEcho(const LogEcho&) = delete;
    LogEcho& operator=(const LogEcho&) = delete;

  private:
    int id_;
};

}  // namespace

int SimProgram::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Run(args, AssetsFolder::ProgramFolder(argc > 0 ? argv[0] : nullptr).string(), std::cout,
               std::cerr);
}

int SimProgram::Run(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
                    std::ostream& err) {
    std::string error;
    std::optional<SimOptions> parsed = SimOptions::Parse(args, error);
    if (!parsed) {
        err << "lanternfield-sim: " << error << "\n";
        return 2;
    }
    SimOptions& o = *parsed;
    if (o.help) {
        out << SimOptions::kUsage;
        return 0;
    }
    if (o.assetsDir.empty()) {
        std::optional<fs::path> found = AssetsFolder::Beside(programFolder);
        if (!found) {
            err << "lanternfield-sim: no content folder (assets/GameRes) found beside the program; give one "
                   "with --assets DIR\n";
            return 2;
        }
        o.assetsDir = found->string();
    } else if (std::string problem = AssetsFolder::Problem(o.assetsDir); !problem.empty()) {
        err << "lanternfield-sim: --assets: " << problem << "\n";
        return 2;
    }

    std::optional<LogEcho> echo;
    if (o.log) echo.emplace(err);
    RunFolder folder;
    // A log is read in battle order, and the game's log lines reach `err` only from this process: with
    // --log the battles play here, one after another.
    const int jobs = o.log ? 1 : o.jobs > 0 ? o.jobs : BattleJobs::DefaultJobs();
    if (o.balance) return Balance(o.assetsDir, jobs, folder.Path(), out, err);

    std::vector<BattleRunner::Battle> list;
    std::vector<std::pair<bool, bool>> plans;  // (plan, half)
    if (o.plan == SimOptions::Plan::Both || o.plan == SimOptions::Plan::Auto) plans.emplace_back(true, false);
    if (o.plan == SimOptions::Plan::Half) plans.emplace_back(true, true);
    if (o.plan == SimOptions::Plan::Both || o.plan == SimOptions::Plan::None)
        plans.emplace_back(false, false);
    const bool ladder = o.mode == SimOptions::Mode::Climb || o.mode == SimOptions::Mode::Daily;
    const std::vector<int> levels = ladder ? o.levels : std::vector<int>{0};
    const BattleRunner::Mode mode = o.mode == SimOptions::Mode::Challenge ? BattleRunner::Mode::Challenge
                                    : o.mode == SimOptions::Mode::Climb   ? BattleRunner::Mode::Climb
                                    : o.mode == SimOptions::Mode::Daily   ? BattleRunner::Mode::Daily
                                                                          : BattleRunner::Mode::Normal;
    for (const SimOptions::Stage& s : o.stages)
        for (int level : levels)
            for (auto [plan, half] : plans) {
                BattleRunner::Battle b;
                b.chapter = s.chapter;
                b.stage = s.stage;
                b.mode = mode;
                b.level = level;
                b.plan = plan;
                b.halfPlan = half;
                b.expectedProgress = o.progress == SimOptions::Progress::Expected;
                b.hero = o.hero;
                b.heroLevel = o.heroLevel;
                b.speed = o.speed;
                b.seed = o.seed;
                list.push_back(b);
            }
    int asTheRuleSays = 0, wins = 0, defeats = 0;
    double game = 0, wall = 0;
    const auto started = std::chrono::steady_clock::now();
    const std::vector<BattleRunner::Result> results = BattleJobs::Play(
        list, jobs, o.assetsDir, folder.Path(), [&](std::size_t, const BattleRunner::Result& r) {
            out << (o.json ? r.Json() : r.Text()) << "\n";
            out.flush();
            asTheRuleSays += r.AsTheRuleSays();
            wins += r.result == "win";
            defeats += r.result == "defeat";
            game += r.gameSeconds;
            wall += r.wallSeconds;
        });
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Wall time to the millisecond: a battle at super speed takes well under a second. With jobs, the
    // battles' own wall time adds up to more than the run's.
    char times[160];
    if (jobs > 1)
        std::snprintf(times, sizeof times, "over %d jobs (%.3f s of battles), %.1f s of game in %.3f s", jobs,
                      wall, game, elapsed);
    else
        std::snprintf(times, sizeof times, "%.1f s of game in %.3f s", game, wall);
    const int battles = static_cast<int>(results.size());
    err << battles << " battles: " << wins << " won, " << defeats << " lost, " << asTheRuleSays
        << " as the balance rule says; " << times << "\n";
    if (!o.chart.empty()) {
        std::string problem;
        if (!BattleChart::Write(results, o.chart, problem)) {
            err << "lanternfield-sim: --chart: " << problem << "\n";
            return 2;
        }
        err << "chart: " << o.chart << "\n";
    }
    return asTheRuleSays == battles ? 0 : 1;
}

int SimProgram::Balance(const std::string& assetsDir, int jobs, const std::filesystem::path& dataDir,
                        std::ostream& out, std::ostream& err) {
    // The boss flags of the tuning asset say which stage of each ten is its boss stage.
    std::vector<bool> bossStage;
    lf::AssetStore::SetAssetsDir(assetsDir);
    if (auto global = lf::AssetStore::Load<GlobalConfig>("ABConfig/General", "GlobalConfig"))
        bossStage = global->BossStageList;
    lf::Engine::Reset();
    const std::vector<BalanceCheck::Entry> entries = BalanceCheck::Battles();
    std::vector<BattleRunner::Battle> list;
    for (const BalanceCheck::Entry& e : entries)
        list.push_back(e.battle);
    const auto started = std::chrono::steady_clock::now();
    std::size_t done = 0;
    const std::vector<BattleRunner::Result> results =
        BattleJobs::Play(list, jobs, assetsDir, dataDir, [&](std::size_t, const BattleRunner::Result&) {
            // A line every hundred battles, so a long check shows it is going.
            if (++done % 100 == 0) err << done << " of " << list.size() << " battles\n";
        });
    std::vector<std::string> held;
    const std::vector<std::string> failed = BalanceCheck::Judge(entries, results, bossStage, held);
    for (const std::string& line : held)
        out << line << "\n";
    for (const std::string& line : failed)
        out << line << "\n";
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char times[96];
    std::snprintf(times, sizeof times, "%.1f s", elapsed);
    err << list.size() << " battles over " << jobs << " jobs in " << times << ": " << held.size()
        << " rules hold, " << failed.size() << " fail\n";
    return failed.empty() ? 0 : 1;
}
