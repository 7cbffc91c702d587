// The built program on the days of a returning player: yesterday's daily tasks all claimed, yesterday's
// reset stamp, and the star collector's first goal reached. A run the next morning draws the day's three
// tasks, stamps the day and lets the player claim the achievement in its window and open the daily page;
// a run on the same folder just before midnight stays on the page past it, and the page's countdown runs
// the daily reset, which stamps the new day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "profile/DailyTaskState.h"
#include "profile/SaveData.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGamePage = "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)";
constexpr const char* kAchieve = "UIRoot(Clone)/Canvas/SecondFolder/UIAchieve(Clone)";
constexpr const char* kDailyTab = "UIRoot(Clone)/Canvas/UIMainPanel/tabs/btnFive";
// The green of lit buttons and filled bars, in screenshot bytes.
constexpr int kGreen[3] = {77, 179, 89};

class DailyRunTest : public EngineTest {
  protected:
    int RunProgram(const TempDir& folder, const std::vector<std::string>& extra, std::string* err) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--data-dir", folder.Str()};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
        return ProgramRun::Run(launch, nullptr, err, 90);
    }

    // The saved profile of a data folder, read in this process.
    void LoadProfile(const TempDir& folder) {
        Engine::Reset();
        Application::SetPersistentDataPath(folder.Str());
        ASSERT_EQ(SaveData::Load(), 1);
    }

    fs::path Script(const std::string& name, const std::string& lines) {
        const fs::path path = files.Path() / name;
        std::ofstream(path) << lines;
        return path;
    }

    static std::optional<Picture> Shot(const fs::path& path) {
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(path, problem);
        EXPECT_TRUE(picture) << problem;
        return picture;
    }

    // Whether the pixel (x, y) of a screenshot is near the colour.
    static bool Near(const Picture& picture, int x, int y, int r, int g, int b) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3;
        return std::abs(picture.rgb[at] - r) < 12 && std::abs(picture.rgb[at + 1] - g) < 12 &&
               std::abs(picture.rgb[at + 2] - b) < 12;
    }

    TempDir data, copy, files;
};

TEST_F(DailyRunTest, TheNextMorningDrawsTheDaysTasksAndTheStarCollectorPaysThenMidnightResetsOnThePage) {
    // A first start makes the profile; the player is then past the first battles' guide and the one that
    // opens every page, claimed all of yesterday's tasks and has reached the star collector's first goal.
    std::string err;
    ASSERT_EQ(RunProgram(data, {"--frames", "30"}, &err), 0) << err;
    LoadProfile(data);
    SaveData::SaveGuideInfo("GG04");
    SaveData::SaveGuideInfo("GG05");  // the menu guide that follows GG04 seen
    SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
    SaveData::SaveGuideInfo("GG11");
    SaveData::ClearDailyTasks();
    for (const char* id : {"D101", "D104", "D201"}) {
        SaveData::SaveSingleDailyTask(id, 5);
        SaveData::SaveSingelDailyTaskStatus(id, DailyTaskState::Done);
    }
    SaveData::SaveShopADTime(DateTime::FromParts(2027, 3, 1, 18, 30, 0));
    SaveData::SaveAchievement("A002", 0, 30);
    // Nothing else due on the menu that morning: signed in that day, the wheel spun just before.
    Global::LoginTime = DateTime::FromParts(2027, 3, 2, 9, 59, 0);
    SaveData::SaveTime(SaveTimeEnum::SignIn);
    SaveData::SaveFortuneADTime();
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    SaveData::Write();
    Engine::Reset();
    fs::copy(data.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    const std::string morning = "2027-03-02T10:00:00";
    const std::string toWindow = std::string("frame 60 tap 360 640\n") + "frame 150 tap-object " + kGamePage +
                                 "/transTop/btnAchievement\n";
    // On a copy of the folder, the achievement window before the claim.
    const fs::path windowShot = files.Path() / "achieve.png";
    ASSERT_EQ(RunProgram(copy,
                         {"--clock", morning, "--frames", "210", "--input-script",
                          Script("window.script", toWindow).string(), "--screenshot", windowShot.string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;

    // The morning: the claim, the close and the daily tab.
    const fs::path pageShot = files.Path() / "daily.png";
    const std::string claim = toWindow + "frame 210 tap-object " + kAchieve +
                              "/bg/scrAchieve/Viewport/Content/0/btnGet\n" + "frame 270 tap-object " +
                              kAchieve + "/bg/trans/btnExit\n" + "frame 330 tap-object " + kDailyTab + "\n";
    ASSERT_EQ(RunProgram(data,
                         {"--clock", morning, "--frames", "420", "--input-script",
                          Script("morning.script", claim).string(), "--screenshot", pageShot.string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;

    LoadProfile(data);
    const std::vector<std::string> ids = SaveData::GetTaskIDs();
    ASSERT_EQ(ids.size(), 3u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const TaskSave* task = SaveData::GetSingleDailyTask(id);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->currValue, 0);
        EXPECT_EQ(task->taskStatus, DailyTaskState::Doing);
    }
    const DateTime stamp = SaveData::GetShopADTime();
    EXPECT_EQ(stamp.Year() * 10000 + stamp.Month() * 100 + stamp.Day(), 20270302);
    int index = -1, value = -1;
    SaveData::GetAchievementData("A002", index, value);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 20) << "the first tier's 20";
    // The wheel spun again just before the night.
    Global::LoginTime = DateTime::FromParts(2027, 3, 2, 23, 59, 0);
    SaveData::SaveFortuneADTime();
    SaveData::Write();
    Engine::Reset();

    // Just before midnight on the same folder: the day is the same, so the tasks stay; the player waits on
    // the daily page until after midnight (450 frames of 1/45 s make the ten seconds).
    const std::string night =
        std::string("frame 60 tap 360 640\n") + "frame 150 tap-object " + kDailyTab + "\n";
    ASSERT_EQ(RunProgram(data,
                         {"--clock", "2027-03-02T23:59:50", "--frames", "900", "--input-script",
                          Script("night.script", night).string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    LoadProfile(data);
    const DateTime after = SaveData::GetShopADTime();
    EXPECT_EQ(after.Year() * 10000 + after.Month() * 100 + after.Day(), 20270303);
    Engine::Reset();

    if (const char* keep = std::getenv("DAILY_RUN_SHOTS")) {
        fs::copy_file(windowShot, fs::path(keep) / "achieve.png", fs::copy_options::overwrite_existing);
        fs::copy_file(pageShot, fs::path(keep) / "daily.png", fs::copy_options::overwrite_existing);
    }
    std::optional<Picture> window = Shot(windowShot), page = Shot(pageShot);
    ASSERT_TRUE(window && page);
    ASSERT_EQ(window->width, 540);
    ASSERT_EQ(page->width, 540);
    // The window opens at the top of its list: the star collector first, its claim lit, its bar full; the
    // next one's claim grey and its bar empty.
    EXPECT_TRUE(Near(*window, 445, 220, kGreen[0], kGreen[1], kGreen[2])) << "the star collector's claim";
    EXPECT_TRUE(Near(*window, 240, 225, kGreen[0], kGreen[1], kGreen[2])) << "its bar, full";
    EXPECT_FALSE(Near(*window, 445, 349, kGreen[0], kGreen[1], kGreen[2])) << "the next claim, grey";
    EXPECT_FALSE(Near(*window, 240, 354, kGreen[0], kGreen[1], kGreen[2])) << "its bar, empty";
    // The daily page behind its highlighted tab, the day's tasks at nothing done.
    EXPECT_TRUE(Near(*page, 485, 945, 230, 140, 51)) << "the daily tab's highlight";
    EXPECT_FALSE(Near(*page, 230, 945, 230, 140, 51)) << "the game tab";
    EXPECT_FALSE(Near(*page, 250, 397, kGreen[0], kGreen[1], kGreen[2])) << "the first task's bar, empty";
}

}  // namespace
}  // namespace lf::test
