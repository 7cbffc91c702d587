#include "app/sim/SimProgram.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/AssetsFolder.h"
#include "app/sim/BattleRunner.h"
#include "app/sim/SimOptions.h"
#include "engine/core/Log.h"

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
    BattleRunner runner(o.assetsDir, folder.Path());
    std::vector<bool> plans;
    if (o.plan != SimOptions::Plan::None) plans.push_back(true);
    if (o.plan != SimOptions::Plan::Auto) plans.push_back(false);
    int battles = 0, asTheRuleSays = 0, wins = 0, defeats = 0;
    double game = 0, wall = 0;
    const bool ladder = o.mode == SimOptions::Mode::Climb || o.mode == SimOptions::Mode::Daily;
    const std::vector<int> levels = ladder ? o.levels : std::vector<int>{0};
    const BattleRunner::Mode mode = o.mode == SimOptions::Mode::Challenge ? BattleRunner::Mode::Challenge
                                    : o.mode == SimOptions::Mode::Climb   ? BattleRunner::Mode::Climb
                                    : o.mode == SimOptions::Mode::Daily   ? BattleRunner::Mode::Daily
                                                                          : BattleRunner::Mode::Normal;
    for (const SimOptions::Stage& s : o.stages) {
        for (int level : levels)
            for (bool plan : plans) {
                BattleRunner::Battle b;
                b.chapter = s.chapter;
                b.stage = s.stage;
                b.mode = mode;
                b.level = level;
                b.plan = plan;
                b.hero = o.hero;
                b.heroLevel = o.heroLevel;
                b.speed = o.speed;
                b.seed = o.seed;
                const BattleRunner::Result r = runner.Run(b);
                out << (o.json ? r.Json() : r.Text()) << "\n";
                out.flush();
                ++battles;
                asTheRuleSays += r.AsTheRuleSays();
                wins += r.result == "win";
                defeats += r.result == "defeat";
                game += r.gameSeconds;
                wall += r.wallSeconds;
            }
    }
    // Wall time to the millisecond: a battle at super speed takes well under a second.
    char times[96];
    std::snprintf(times, sizeof times, "%.1f s of game in %.3f s", game, wall);
    err << battles << " battles: " << wins << " won, " << defeats << " lost, " << asTheRuleSays
        << " as the balance rule says; " << times << "\n";
    return asTheRuleSays == battles ? 0 : 1;
}
