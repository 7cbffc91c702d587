#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/SimOptions.h"
#include "app/sim/SimProgram.h"
#include "engine/core/Log.h"
#include "tests/app/ProgramRun.h"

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
        {{"--stage", "1-1", "--plan", "some"}, false, "neither auto nor none"},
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
}

}  // namespace
