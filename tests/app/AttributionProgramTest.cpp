// The built program's analytics and attribution as the desktop native side records them in the data
// folder's "NativeEvents.jsonl": a first start's events, and a new player's day-2 milestone sent once over
// two starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "profile/SaveData.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class AttributionProgramTest : public EngineTest {
  protected:
    // One headless run of the program on the data folder; its exit status.
    int RunProgram(int frames, const std::string& script = {}) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--frames", std::to_string(frames), "--data-dir", data.Str()};
        if (!script.empty()) launch.args.insert(launch.args.end(), {"--input-script", script});
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
        std::string err;
        const int status = ProgramRun::Run(launch, nullptr, &err, 60);
        EXPECT_EQ(status, 0) << err;
        return status;
    }

    // The recorded native calls, one JSON object a line.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        std::ifstream in(data.Path() / "NativeEvents.jsonl");
        for (std::string line; std::getline(in, line);)
            events.push_back(Json::parse(line, nullptr, false));
        return events;
    }

    // The calls of `method` whose argument is `argument`, or whose event map holds "Token" = argument.
    int Count(const std::string& method, const std::string& argument) const {
        int n = 0;
        for (const Json& e : Events()) {
            if (!e.is_object() || e.value("call", "") != method || !e.contains("argument")) continue;
            const Json& a = e["argument"];
            n += (a.is_string() && a == argument) || (a.is_object() && a.value("Token", "") == argument);
        }
        return n;
    }

    TempDir data, files;
};

// The first start on an empty folder goes through the intro comic into stage 1-1: the start-up step, the
// stage start and its level call are recorded.
TEST_F(AttributionProgramTest, AFirstStartRecordsTheStartUpAndTheFirstStage) {
    ASSERT_EQ(RunProgram(900), 0);
    bool startUp = false;
    for (const Json& e : Events())
        if (e.value("call", "") == "SimpleEvent" &&
            e["argument"].value("Token", "") == "Kx_module_conversion")
            startUp = startUp || e["argument"].value("module_id", "") == "1";
    EXPECT_TRUE(startUp);
    EXPECT_EQ(Count("SimpleEvent", "Kx_start_play"), 1);
    EXPECT_EQ(Count("LevelStart", "1_1_Normal"), 1);
}

// A profile whose first login is 30 hours old, started twice (a tap on the start screen leads on): the
// day-2 milestone goes out at the first start only.
TEST_F(AttributionProgramTest, TheDayTwoMilestoneIsSentOnceOverTwoStarts) {
    ASSERT_EQ(RunProgram(30), 0);
    // The profile made by that start, its first login moved 30 hours back.
    Engine::Reset();
    Application::SetPersistentDataPath(data.Str());
    ASSERT_EQ(SaveData::Load(), 1);
    ASSERT_TRUE(SaveData::IsNewBoy());
    SaveData::firstEntryTime = SaveData::firstEntryTime - TimeSpan::FromSeconds(30 * 3600.0);
    // Past the intro comic and 1-1's guide, so that each start reaches the battle at once.
    SaveData::comicEnd = true;
    SaveData::SaveGuideInfo("GG01");
    SaveData::Write();
    Engine::Reset();

    const fs::path script = files.Path() / "start.script";
    std::ofstream(script) << "frame 60 tap 360 640\n";
    std::ifstream config(ProgramRun::Source() / "assets/GameRes/ABConfig/General/AdjustTokenConfig.json");
    const std::string token = Json::parse(config)["AdjustLoginInMsg"]["LoginInDay2"];
    const int startsBefore = Count("SimpleEvent", "Kx_start_play");
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunProgram(300, script.string()), 0);
    // Both starts reached the battle (where the check runs), and only the first sent the milestone.
    EXPECT_EQ(Count("SimpleEvent", "Kx_start_play"), startsBefore + 2);
    EXPECT_EQ(Count("AdjustEvent", token), 1);
}

}  // namespace
}  // namespace lf::test
