// --test-mode reaches the game as Global::testModeAllowed, and the program hands the app its version.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/startup/Global.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

using TestModeOptionTest = EngineTest;

TEST_F(TestModeOptionTest, TheOptionAllowsTestModeAndTheVersionIsTheGamesOwn) {
    for (bool given : {false, true}) {
        SCOPED_TRACE(given ? "with --test-mode" : "without");
        TempDir data;
        std::vector<std::string> args = {"--headless", "--data-dir", data.Str(), "--assets",
                                         (ProgramRun::Source() / "assets").string()};
        if (given) args.push_back("--test-mode");
        std::string error;
        std::optional<DesktopOptions> o = DesktopOptions::Parse(args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->testMode, given);
        Engine::Reset();
        ASSERT_EQ(DesktopProgram::Start(*o), "");
        EXPECT_EQ(Global::testModeAllowed, given);
        EXPECT_FALSE(Global::testMode);  // only the hidden button's 25th tap switches it on
        EXPECT_EQ(Application::Version(), Global::kAppVersion);
        EXPECT_FLOAT_EQ(Global::GetAppVersion(), 2.8f);
    }
    Engine::Reset();
    Application::SetVersion("1.0.0");
}

}  // namespace
}  // namespace lf::test
