#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/BalanceCheck.h"
#include "app/sim/BattleChart.h"
#include "app/sim/BattleRunner.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimProgram.h"
#include "battle/stage/StageAutoTower.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "towers/core/TowerManager.h"

namespace {

TEST(SimOptionsTest, ReadsEachOptionAndRefusesWhatCannotBePlayed) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;  // a piece of the refusal
    } cases[] = {
        {{"--stage", "1-1"}, true, ""},
        {{"--all", "--plan", "none", "--json"}, true, ""},
        {{"--stage", "5-50", "--plan", "auto", "--hero-level", "50", "--speed", "2.5", "--seed", "99"},
         true,
         ""},
        {{}, false, "name a stage"},
        {{"--stage", "0-1"}, false, "is not a stage"},
        {{"--stage", "1-51"}, false, "is not a stage"},
        {{"--stage", "1"}, false, "is not a stage"},
        {{"--stage", "1-1x"}, false, "is not a stage"},
        {{"--stage"}, false, "needs a value"},
        {{"--all", "--stage", "1-1"}, false, "exclude each other"},
        {{"--stage", "1-1", "--plan", "some"}, false, "is not auto, half or none"},
        {{"--stage", "1-1", "--plan", "half", "--progress", "none", "--jobs", "3"}, true, ""},
        {{"--stage", "1-1", "--progress", "some"}, false, "neither expected nor none"},
        {{"--stage", "1-1", "--jobs", "0"}, false, "not a number of jobs"},
        {{"--balance"}, true, ""},
        {{"--balance", "--jobs", "2", "--assets", "x"}, true, ""},
        {{"--balance", "--all"}, false, "--balance plays every rule's battles itself"},
        {{"--stage", "1-1", "--chart", "x.png"}, false, "it needs --all"},
        {{"--all", "--chart", "x.png"}, true, ""},
        {{"--stage", "1-1", "--hero-level", "0"}, false, "not a level"},
        {{"--stage", "1-1", "--hero-level", "51"}, false, "not a level"},
        {{"--stage", "1-1", "--speed", "0"}, false, "not a game speed"},
        {{"--stage", "1-1", "--speed", "nan"}, false, "not a game speed"},
        {{"--stage", "1-1", "--seed", "-1"}, false, "not a whole number"},
        {{"--stage", "1-1", "--frobnicate"}, false, "unknown option '--frobnicate'"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<SimOptions> o = SimOptions::Parse(c.args, error);
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        EXPECT_EQ(o.has_value(), c.ok) << line << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << line << ": " << error;
        }
    }
    std::string error;
    std::optional<SimOptions> all = SimOptions::Parse({"--all"}, error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->plan, SimOptions::Plan::Both);
    EXPECT_EQ(all->progress, SimOptions::Progress::Expected);
    EXPECT_EQ(all->speed, 0.0f);  // the tuning asset's super speed
    EXPECT_EQ(all->jobs, 0);      // every core
    ASSERT_EQ(all->stages.size(), 250u);
    EXPECT_EQ(all->stages.back().chapter, 5);
    EXPECT_EQ(all->stages.back().stage, 50);
    std::optional<SimOptions> one =
        SimOptions::Parse({"--stage", "3-7", "--speed", "2.5", "--seed", "99", "--hero-level", "7"}, error);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->stages.size(), 1u);
    EXPECT_EQ(one->stages[0].chapter, 3);
    EXPECT_EQ(one->stages[0].stage, 7);
    EXPECT_FLOAT_EQ(one->speed, 2.5f);
    EXPECT_EQ(one->seed, 99u);
    EXPECT_EQ(one->heroLevel, 7);
}

// Stage 1-1 played by the program, both plans: won by the plan, lost without towers, one JSON object a
// line with every field, and exit status 0 since both ended as the balance rule says.
TEST(SimProgramTest, StageOneOneIsWonByItsPlanAndLostWithoutTowers) {
    std::ostringstream out, err;
    const std::string assets = (lf::test::ProgramRun::Source() / "assets").string();
    const int status = SimProgram::Run({"--stage", "1-1", "--json", "--assets", assets}, ".", out, err);
    EXPECT_EQ(status, 0) << out.str() << err.str();

    std::istringstream lines(out.str());
    std::vector<nlohmann::json> battles;
    for (std::string line; std::getline(lines, line);)
        battles.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(battles.size(), 2u) << out.str();
    for (const nlohmann::json& b : battles)
        for (const char* field : {"stage", "plan", "result", "stars", "hp", "rounds", "game_seconds",
                                  "wall_seconds", "peak_enemies", "peak_towers", "peak_projectiles"})
            EXPECT_TRUE(b.contains(field)) << field << " in " << b.dump();

    const nlohmann::json& byPlan = battles[0];
    EXPECT_EQ(byPlan["stage"], "1-1");
    EXPECT_EQ(byPlan["plan"], "auto");
    EXPECT_EQ(byPlan["result"], "win");
    EXPECT_EQ(byPlan["stars"], 3);  // the first stage is easy: no enemy gets through
    EXPECT_EQ(byPlan["rounds"], 4);
    EXPECT_GT(byPlan["peak_towers"].get<int>(), 3);
    EXPECT_GT(byPlan["peak_projectiles"].get<int>(), 0);
    EXPECT_GT(byPlan["peak_enemies"].get<int>(), 0);

    const nlohmann::json& none = battles[1];
    EXPECT_EQ(none["plan"], "none");
    EXPECT_EQ(none["result"], "defeat");
    EXPECT_EQ(none["stars"], 0);
    EXPECT_LE(none["hp"].get<int>(), 0);
    EXPECT_LE(none["peak_towers"].get<int>(), 1);  // the hero's own auto-attack form only
    EXPECT_GT(none["game_seconds"].get<double>(), 0);
    EXPECT_NE(err.str().find("2 battles: 1 won, 1 lost, 2 as the balance rule says"), std::string::npos)
        << err.str();
    // The wall time to the millisecond: two battles at super speed take less than a second.
    EXPECT_TRUE(std::regex_search(err.str(), std::regex(" s of game in [0-9]+\\.[0-9]{3} s\n"))) << err.str();
}

// A won battle whose controller is gone by the time the result is read (a window's answer has loaded the
// next scene) is still reported as a win.
TEST(SimProgramTest, ASettledWinStaysAWinWhenTheControllerIsGoneBeforeTheResultIsRead) {
    lf::test::TempDir data;
    BattleRunner runner(lf::test::ProgramRun::Source() / "assets", data.Path());
    BattleRunner::Battle battle;  // stage 1-1 by its plan, which wins it
    std::string error;
    ASSERT_TRUE(runner.Begin(battle, error)) << error;
    while (!runner.Finished())
        runner.Frame();
    StageManager* stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    lf::DestroyImmediate(&stage->GetGameObject());
    ASSERT_EQ(StageManager::Instance(), nullptr);
    const BattleRunner::Result r = runner.End();
    EXPECT_EQ(r.result, "win") << r.Text();
    EXPECT_EQ(r.stars, 3) << r.Text();
}

TEST(SimProgramTest, TheGameLogGoesToTheErrorStreamOnlyWhileTheRunLasts) {
    std::ostringstream out, err;
    const std::string assets = (lf::test::ProgramRun::Source() / "assets").string();
    EXPECT_EQ(
        SimProgram::Run({"--stage", "1-1", "--plan", "none", "--log", "--assets", assets}, ".", out, err), 0);
    EXPECT_NE(err.str().find("[Log] LoadScene : NormalStage"), std::string::npos) << err.str();
    const std::string after = err.str();
    lf::Debug::Log("after the run");
    EXPECT_EQ(err.str(), after);
}

TEST(SimProgramTest, RefusalsExitWithStatusTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(SimProgram::Run({"--stage", "9-9"}, ".", out, err), 2);
    EXPECT_NE(err.str().find("lanternfield-sim: --stage"), std::string::npos) << err.str();
    std::ostringstream out2, err2;
    EXPECT_EQ(SimProgram::Run({"--stage", "1-1", "--assets", "/nonexistent/folder"}, ".", out2, err2), 2);
    EXPECT_NE(err2.str().find("--assets"), std::string::npos) << err2.str();
    EXPECT_TRUE(out2.str().empty());
    // A climb or daily run whose furthest stage opens no map: refused before any battle, in one line.
    for (const char* mode : {"climb", "daily"}) {
        std::ostringstream out3, err3;
        const char* level = std::string(mode) == "climb" ? "--floor" : "--index";
        EXPECT_EQ(SimProgram::Run({"--mode", mode, level, "1", "--stage", "1-5"}, ".", out3, err3), 2)
            << mode;
        const std::string line = err3.str();
        EXPECT_EQ(line.rfind("lanternfield-sim: --stage: ", 0), 0u) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_TRUE(out3.str().empty());
    }
}

// Every option the runner reads is in its usage text and in the synopsis of the app's README.
TEST(SimOptionsTest, TheUsageAndTheReadmeSynopsisNameEveryOption) {
    std::ifstream file(lf::test::ProgramRun::Source() / "app" / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t begin = readme.find("`lanternfield-sim (");
    ASSERT_NE(begin, std::string::npos);
    const std::string synopsis = readme.substr(begin, readme.find('`', begin + 1) - begin);
    const char* options[] = {"--stage",  "--all",        "--mode",     "--floor", "--index",   "--plan",
                             "--hero",   "--hero-level", "--speed",    "--seed",  "--json",    "--log",
                             "--assets", "--help",       "--progress", "--jobs",  "--balance", "--chart"};
    // An option is named where it stands as a word of its own ("--hero" is not named by "--hero-level").
    auto names = [](const std::string& text, const std::string& option) {
        for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
            const char next = at + option.size() < text.size() ? text[at + option.size()] : ' ';
            if (next == ' ' || next == ']' || next == ')' || next == '|' || next == '\n') return true;
        }
        return false;
    };
    for (const std::string option : options) {
        std::string error;
        SimOptions::Parse({option}, error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << option << " is read: " << error;
        EXPECT_TRUE(names(SimOptions::kUsage, option)) << option << " in the usage";
        const bool named = names(synopsis, option);
        EXPECT_TRUE(named) << option << " in the README's synopsis: " << synopsis;
    }
}

}  // namespace

namespace {

// The battles of a run without their wall times, which are the only thing allowed to differ.
std::vector<std::string> WithoutWallTime(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        j.erase("wall_seconds");
        lines.push_back(j.dump());
    }
    return lines;
}

// Battles spread over three jobs end exactly as in a one-job run, in the same order.
TEST(SimProgramTest, ThreeJobsGiveTheResultsOfOneJob) {
    const std::string assets = (lf::test::ProgramRun::Source() / "assets").string();
    std::vector<std::string> args = {"--stage", "1-4",  "--stage", "1-10",     "--stage", "2-3",
                                     "--plan",  "auto", "--json",  "--assets", assets};
    std::ostringstream out1, err1, out3, err3;
    std::vector<std::string> one = args, three = args;
    one.insert(one.end(), {"--jobs", "1"});
    three.insert(three.end(), {"--jobs", "3"});
    const int status1 = SimProgram::Run(one, ".", out1, err1);
    const int status3 = SimProgram::Run(three, ".", out3, err3);
    EXPECT_EQ(status1, status3) << err1.str() << err3.str();
    const std::vector<std::string> a = WithoutWallTime(out1.str()), b = WithoutWallTime(out3.str());
    ASSERT_EQ(a.size(), 3u) << out1.str();
    EXPECT_EQ(a, b);
    EXPECT_NE(err3.str().find("over 3 jobs"), std::string::npos) << err3.str();
}

// Half the plan leaves out every second seat of it, and the battle never builds on a seat left out.
TEST(SimProgramTest, HalfThePlanLeavesOutEverySecondSeatAndNeverBuildsThere) {
    StageAutoTower plan;
    for (int k = 0; k < 24; ++k) {
        auto& pos = k < 4 ? plan.pos_1 : k < 10 ? plan.pos_2 : plan.pos_3;
        auto& towers = k < 4 ? plan.tower_1 : k < 10 ? plan.tower_2 : plan.tower_3;
        pos.push_back({k, 0, 0});
        towers.push_back("T20" + std::to_string(k % 3 + 1));
    }
    const std::vector<std::pair<int, int>> out = BattleRunner::HalfPlan(plan);
    ASSERT_EQ(out.size(), 12u);
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], (std::pair<int, int>{static_cast<int>(2 * i + 1), 0}));
    EXPECT_EQ(plan.pos_1.size(), 2u);
    EXPECT_EQ(plan.pos_2.size(), 3u);
    EXPECT_EQ(plan.pos_3.size(), 7u);
    EXPECT_EQ(plan.tower_1, (std::vector<std::string>{"T201", "T203"}));
    EXPECT_EQ(plan.pos_2[0].x, 4);

    // Stage 1-10 by half its plan: no tower ever stands on a seat left out.
    lf::test::TempDir data;
    BattleRunner runner(lf::test::ProgramRun::Source() / "assets", data.Path());
    lf::AssetStore::SetAssetsDir(lf::test::ProgramRun::Source() / "assets");
    auto full = lf::AssetStore::Load<StageAutoTower>("ABStage/Chapter01/Stage10", "AutoPlant");
    ASSERT_TRUE(full);
    StageAutoTower copy = *full;
    full.reset();
    const std::vector<std::pair<int, int>> leftOut = BattleRunner::HalfPlan(copy);
    BattleRunner::Battle battle;
    battle.chapter = 1;
    battle.stage = 10;
    battle.halfPlan = true;
    battle.expectedProgress = true;
    std::string error;
    ASSERT_TRUE(runner.Begin(battle, error)) << error;
    int built = 0;
    while (!runner.Finished()) {
        runner.Frame();
        if (TowerManager* roster = TowerManager::Instance())
            for (const auto& [seat, tower] : roster->getSeatTowerDict()) {
                if (!tower) continue;
                ++built;
                EXPECT_EQ(std::count(leftOut.begin(), leftOut.end(), std::pair<int, int>{seat.x, seat.y}), 0)
                    << "a tower on the seat left out " << seat.x << "," << seat.y;
            }
    }
    const BattleRunner::Result r = runner.End();
    EXPECT_EQ(r.plan, "half");
    EXPECT_GT(built, 0) << r.Text();
}

// The chart of a run: a PNG file, drawn by gnuplot.
TEST(SimProgramTest, TheChartIsWrittenAsAPng) {
    std::vector<BattleRunner::Result> results;
    for (int s = 1; s <= 50; ++s)
        for (const char* plan : {"auto", "none"}) {
            BattleRunner::Result r;
            r.stage = "1-" + std::to_string(s);
            r.plan = plan;
            r.progress = "expected";
            r.result = std::string(plan) == "auto" ? "win" : "defeat";
            r.hp = std::string(plan) == "auto" ? 10 - s / 10 : 0;
            r.gameSeconds = 60 + s;
            results.push_back(r);
        }
    lf::test::TempDir out;
    const std::filesystem::path file = out.Path() / "chart.png";
    std::string error;
    ASSERT_TRUE(BattleChart::Write(results, file, error)) << error;
    std::ifstream png(file, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace

namespace {

// Results that keep every rule of the balance check: the plan wins, 1-10 at full HP, 41-49 at 7 and the
// boss stages at 7 (50 at 4); half the plan and no progress win chapter 1 and lose chapters 4 and 5; the
// climb from 1-15 is lost from floor 100, from 5-50 from floor 300; nothing built loses.
std::vector<BattleRunner::Result> KeptResults(const std::vector<BalanceCheck::Entry>& entries) {
    using Set = BalanceCheck::Entry::Set;
    std::vector<BattleRunner::Result> results;
    for (const BalanceCheck::Entry& e : entries) {
        BattleRunner::Result r;
        const int c = e.battle.chapter, s = e.battle.stage;
        r.stage = std::to_string(c) + "-" + std::to_string(s);
        bool win = true;
        int hp = 10;
        switch (e.set) {
            case Set::Plan:
                hp = s == 50 ? 4 : s > 40 || (s % 10 == 0 && s > 10) ? 7 : 10;
                break;
            case Set::Half:
            case Set::NoProgress:
                win = c == 1;
                break;
            case Set::Nothing:
                win = false;
                break;
            case Set::Climb:
                win = e.battle.level < (c == 1 ? 100 : 300);
                break;
        }
        r.result = win ? "win" : "defeat";
        r.hp = win ? hp : 0;
        results.push_back(r);
    }
    return results;
}

// The check names each rule that fails with each stage, seed and speed that breaks it, and nothing else.
TEST(BalanceCheckTest, NamesEachRuleThatFailsWithTheStagesSeedsAndSpeeds) {
    const std::vector<BalanceCheck::Entry> entries = BalanceCheck::Battles();
    std::vector<bool> boss(250, false);
    for (int n = 9; n < 250; n += 10)
        boss[static_cast<std::size_t>(n)] = true;
    std::vector<BattleRunner::Result> results = KeptResults(entries);
    std::vector<std::string> held;
    EXPECT_EQ(BalanceCheck::Judge(entries, results, boss, held), std::vector<std::string>{});
    EXPECT_EQ(held.size(), 12u);

    // 2-5 loses a point at seed 2, speed 1, and the climb from 1-15 never ends at seed 1, speed 3.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BalanceCheck::Entry& e = entries[i];
        if (e.set == BalanceCheck::Entry::Set::Plan && e.seed == 2 && e.speed == 1 && e.battle.chapter == 2 &&
            e.battle.stage == 5)
            results[i].hp = 9;
        if (e.set == BalanceCheck::Entry::Set::Climb && e.seed == 1 && e.speed == 3 && e.battle.chapter == 1)
            results[i].result = "win";
    }
    held.clear();
    const std::vector<std::string> failed = BalanceCheck::Judge(entries, results, boss, held);
    // 2-5 breaks two rules: the first ten at full HP, and 2-10's boss is no longer the hardest of its ten.
    EXPECT_EQ(failed,
              (std::vector<std::string>{
                  "fails: stages 1-10 of each chapter won at full HP by the plan: 2-5 hp 9 (seed 2, speed 1)",
                  "fails: each boss stage the hardest of its ten by the plan: 2-10 hp 10 above 2-5 hp 9 "
                  "(seed 2, speed 1)",
                  "fails: the climb from 1-15 lost by some floor below 200: no floor up to 400 lost (seed 1, "
                  "speed 3)",
              }));
    EXPECT_EQ(held.size(), 9u);
}

}  // namespace
