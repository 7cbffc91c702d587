// The built program on two days of a returning player whose first farm slot is open (past stage 1-12):
// the first morning the player opens the farm from the game page's folded buttons and dispatches
// automatically (the board is kept as a screenshot); the next day's noon the task is done and claimed,
// which pays its awards, frees its tower and draws the next task into its row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/sim/SimProgram.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/app/MenuRun.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/btnOther";
constexpr const char* kBoard = "UIRoot(Clone)/Canvas/SecondFolder/UIFarm(Clone)/bgTrans";

class FarmRunTest : public MenuRun {
  protected:
    fs::path Script(const std::string& name, const std::string& lines) {
        const fs::path path = files.Path() / name;
        std::ofstream(path) << lines;
        return path;
    }
    // The start screen, the folded buttons, the farm button, then `then` at frame 300 and on.
    static std::string ToBoard(const std::string& then) {
        return std::string("frame 60 tap 360 640\n") + "frame 150 tap-object " + kFolder + "/btnShow\n" +
               "frame 200 tap-object " + kFolder + "/transFolder/btnFarm\n" + then;
    }
};

TEST_F(FarmRunTest, ADispatchOneMorningIsClaimedTheNextDayAndItsRowDrawsTheNextTask) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    SaveData::SaveGuideInfo("GG04");
    SaveData::SaveGuideInfo("GG05");
    SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
    SaveData::SaveGuideInfo("GG11");
    for (int stage = 1; stage <= 12; ++stage)
        SaveData::SaveStageStage(1, stage, 3, false, false);
    Global::LoginTime = DateTime::FromParts(2027, 3, 1, 9, 59, 0);
    NothingDue();
    SaveData::Write();
    Engine::Reset();

    // The first morning: the board opens with the first task ever and the automatic dispatch starts it.
    const fs::path boardShot = files.Path() / "farm.png";
    ASSERT_EQ(RunProgram({"--clock", "2027-03-01T10:00:00", "--frames", "360", "--input-script",
                          Script("dispatch.script",
                                 ToBoard(std::string("frame 300 tap-object ") + kBoard + "/btnAutoTask\n"))
                              .string(),
                          "--screenshot", boardShot.string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    EXPECT_EQ(err.find("RecountFarmTowers: nothing is registered"), std::string::npos) << err;
    LoadProfile();
    std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].Id, "9999");
    ASSERT_EQ(tasks[0].UseTower.size(), 1u) << "dispatched";
    const std::string tower = tasks[0].UseTower[0];
    std::optional<std::vector<std::string>> occupied;
    SaveData::GetOccupiedTower(occupied);
    ASSERT_TRUE(occupied);
    EXPECT_EQ(*occupied, std::vector<std::string>{tower});
    EXPECT_TRUE(SaveData::GetTowerUnlock("T501")) << "the main panel's recount unlocked 1-10's tower";
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    EXPECT_EQ(SaveData::totalQuestCompleted, 0);
    // The next day, too, the sign-in and the wheel are done before the farm.
    Global::LoginTime = DateTime::FromParts(2027, 3, 2, 11, 59, 0);
    NothingDue();
    SaveData::Write();
    Engine::Reset();

    // The next day at noon: the task is done; its claim.
    ASSERT_EQ(RunProgram({"--clock", "2027-03-02T12:00:00", "--frames", "360", "--input-script",
                          Script("claim.script", ToBoard(std::string("frame 300 tap-object ") + kBoard +
                                                         "/itemParent/0/btnStart\n"))
                              .string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    LoadProfile();
    EXPECT_EQ(SaveData::totalQuestCompleted, 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 500) << "the first task's awards";
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 10);
    SaveData::GetOccupiedTower(occupied);
    EXPECT_TRUE(!occupied || occupied->empty()) << "the tower is home";
    tasks = SaveData::GetQuestInfo();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_NE(tasks[0].Id, "9999") << "a new task in its row";
    EXPECT_TRUE(tasks[0].UseTower.empty() || tasks[0].UseTower == std::vector<std::string>{""});
    EXPECT_EQ(SaveData::GetFarmAdCount(), 1) << "the new day's first task";
    Engine::Reset();

    if (const char* keep = std::getenv("FARM_RUN_SHOTS"))
        fs::copy_file(boardShot, fs::path(keep) / "farm.png", fs::copy_options::overwrite_existing);
    std::string problem;
    std::optional<Picture> board = Picture::ReadPng(boardShot, problem);
    ASSERT_TRUE(board) << problem;
    EXPECT_EQ(board->width, 540);
}

// A won battle recounts the towers its progress unlocks through the farm (the battle's step is wired to
// the farm's hook), so no victory logs the step as unregistered.
TEST(FarmVictoryTest, AVictoryRecountsTheFarmsTowersThroughItsWiredStep) {
    std::ostringstream out, err;
    const std::string assets = (ProgramRun::Source() / "assets").string();
    EXPECT_EQ(
        SimProgram::Run({"--stage", "1-1", "--plan", "auto", "--log", "--assets", assets}, ".", out, err), 0);
    EXPECT_NE(err.str().find("1 won"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("FarmDataCenter.Recaclute: nothing is registered"), std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find("RecountFarmTowers: nothing is registered"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace lf::test
