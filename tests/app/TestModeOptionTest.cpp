// --test-mode reaches the game as Global::testModeAllowed, and the program hands the app its version.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/DesktopNativeSide.h"
#include "foundation/startup/Global.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

using TestModeOptionTest = EngineTest;

TEST_F(TestModeOptionTest, TheOptionAllowsTestModeAndTheVersionIsTheGamesOwn) {
    // The first round, without the option, shows that test mode is off by default; the second
    // differs from it by that single argument.
    for (bool given : {false, true}) {
        SCOPED_TRACE(given ? "with --test-mode" : "without");
        TempDir data;
        std::vector<std::string> args = {"--headless", "--data-dir", data.Str(), "--assets",
                                         (ProgramRun::Source() / "assets").string()};
        if (given) args.push_back("--test-mode");
        std::string error;
        // Parse yields no options when it refuses the arguments and puts the reason in error, so o
        // may be read only after the assertion below.
        std::optional<DesktopOptions> o = DesktopOptions::Parse(args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->testMode, given);
        // Both rounds run in one process, so the engine is reset before each start to keep the
        // first round out of the second.
        Engine::Reset();
        // Start runs the program's setup in the test's own process and returns an error text,
        // where empty means success. That is why the globals can be read directly afterwards.
        ASSERT_EQ(DesktopProgram::Start(*o), "");
        EXPECT_EQ(Global::testModeAllowed, given);
        EXPECT_FALSE(Global::testMode);  // only the hidden button's 25th tap switches it on
        EXPECT_EQ(Application::Version(), Global::kAppVersion);
        EXPECT_FLOAT_EQ(Global::GetAppVersion(), 2.8f);
    }
    // The version is static state that outlives the test, so a fixed one is put in place of the
    // game's for whichever tests follow in this process.
    Engine::Reset();
    Application::SetVersion("1.0.0");
}

// --store and --videos reach the desktop side; headless, it buys and rewards unless told otherwise.
TEST_F(TestModeOptionTest, TheStoreAndVideoOptionsSetTheDesktopSidesAnswers) {
    using S = DesktopNativeSide::StoreAnswer;
    using V = DesktopNativeSide::VideoAnswer;
    // The first row passes neither option and so pins the headless defaults; the others set both
    // at once, each with a different pair of answers.
    const struct {
        std::vector<std::string> args;
        S store;
        V videos;
    } cases[] = {
        {{}, S::Buy, V::Reward},
        {{"--store", "decline", "--videos", "skip"}, S::Decline, V::Skip},
        {{"--store", "silent", "--videos", "none"}, S::Silent, V::None},
        {{"--store", "ask", "--videos", "ask"}, S::Ask, V::Ask},
    };
    for (const auto& c : cases) {
        TempDir data;
        std::vector<std::string> args = {"--headless", "--data-dir", data.Str(), "--assets",
                                         (ProgramRun::Source() / "assets").string()};
        // The case's own options go after the common ones; the empty first row adds nothing.
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string error;
        std::optional<DesktopOptions> o = DesktopOptions::Parse(args, error);
        ASSERT_TRUE(o) << error;
        Engine::Reset();
        ASSERT_EQ(DesktopProgram::Start(*o), "");
        // Native::Side() is reached through its base type. The cast gives null if some other side
        // is installed, and the assertion then ends the test before side is used.
        auto* side = dynamic_cast<DesktopNativeSide*>(Native::Side());
        ASSERT_TRUE(side);
        EXPECT_EQ(side->GetStoreAnswer(), c.store);
        EXPECT_EQ(side->GetVideoAnswer(), c.videos);
    }
    Engine::Reset();
}

}  // namespace
}  // namespace lf::test
