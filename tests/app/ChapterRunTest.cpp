// The built program's chapter carousel for a player past the first half: a tap on the start screen, the
// carousel's left arrow (the first half slides in) and its select button, which opens the first chapter's
// map by id and stores the first half as the selected chapter in the saved profile. From that map a stage
// of the first half opens the pre-battle window, whose fight loads that stage in "NormalStage".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "profile/SaveData.h"
#include "tests/app/MenuRun.h"
#include "tests/app/Picture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCarousel =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/uiChangeChapter";

constexpr const char* kWindows = "UIRoot(Clone)/Canvas/SecondFolder/";

class ChapterRunTest : public MenuRun {
  protected:
    // A player in the first chapter's second half, on stage 33, past the guide.
    void SeedPastTheFirstHalf() {
        LoadProfile();
        SaveData::SaveGuideInfo("GG04");
        NothingDue();
        SaveData::SaveGuideInfo("GG05");  // the menu guide that follows GG04 seen
        SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
        SaveData::maxChapter = 1;
        SaveData::maxStage = 33;
        SaveData::currSelectChapter = 1;
        SaveData::firstChapterStatus = 2;
        SaveData::Write();
        Engine::Reset();
    }

    // A screenshot of the run, checked to be one, and kept under a name of the caller's if asked.
    static void CheckShot(const fs::path& shot, const char* keepVariable) {
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(shot.string(), problem);
        ASSERT_TRUE(picture) << problem;
        EXPECT_EQ(picture->width, 540);
        if (const char* keep = std::getenv(keepVariable))
            fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
    }
};

TEST_F(ChapterRunTest, APlayerPastTheFirstHalfSlidesBackAndSelectsIt) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    SaveData::SaveGuideInfo("GG04");
    NothingDue();
    SaveData::SaveGuideInfo("GG05");  // the menu guide that follows GG04 seen
    SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
    SaveData::maxChapter = 1;
    SaveData::maxStage = 33;
    SaveData::currSelectChapter = 1;
    SaveData::firstChapterStatus = 2;
    SaveData::Write();
    Engine::Reset();

    const fs::path script = files.Path() / "chapter.script";
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n"
            << "frame 140 tap-object " << kCarousel << "/btnLeft\n"
            << "frame 180 tap-object " << kCarousel << "/btnSelectChapter\n";
    }
    ASSERT_EQ(RunProgram({"--frames", "220", "--input-script", script.string()}, &err), 0) << err;
    EXPECT_EQ(err.find("tap-object"), std::string::npos) << err;

    LoadProfile();
    EXPECT_EQ(SaveData::currSelectChapter, 1);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The road from the carousel to a battle: the first half's map, its fifth stage's button, the pre-battle
// window's fight. The same taps run twice from the same profile, once for a screenshot of the map and once
// for one of the window; the second run's log shows the stage loading.
TEST_F(ChapterRunTest, TheFirstHalfsMapStartsItsStageFromThePreBattleWindow) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;

    const fs::path script = files.Path() / "road.script";
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n"
            << "frame 140 tap-object " << kCarousel << "/btnLeft\n"
            << "frame 180 tap-object " << kCarousel << "/btnSelectChapter\n"
            << "frame 240 tap-object " << kWindows
            << "UIStageOriginal(Clone)/transBg/scrView/content/stageFolder/levelItem5\n"
            << "frame 300 tap-object " << kWindows << "UIPrepareFightMain(Clone)/transBg/btnFight\n";
    }

    SeedPastTheFirstHalf();
    const fs::path mapShot = files.Path() / "map.png";
    ASSERT_EQ(RunProgram({"--frames", "236", "--input-script", script.string(), "--screenshot",
                          mapShot.string(), "--at-frame", "235"},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("tap-object"), std::string::npos) << err;
    CheckShot(mapShot, "LANTERNFIELD_KEEP_MAP_SCREENSHOT");

    SeedPastTheFirstHalf();
    const fs::path windowShot = files.Path() / "window.png";
    ASSERT_EQ(RunProgram({"--frames", "360", "--input-script", script.string(), "--screenshot",
                          windowShot.string(), "--at-frame", "295"},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("tap-object"), std::string::npos) << err;
    CheckShot(windowShot, "LANTERNFIELD_KEEP_WINDOW_SCREENSHOT");
    // The fight loads "NormalStage", whose stage manager names the stage it builds: the first chapter's
    // fifth.
    std::ifstream in(data.Path() / "Log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t load = log.find("LoadScene : NormalStage");
    ASSERT_NE(load, std::string::npos) << log;
    EXPECT_NE(log.find(" : 01_05\n", load), std::string::npos) << log;

    LoadProfile();
    EXPECT_EQ(SaveData::currSelectChapter, 1);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);
}

}  // namespace
}  // namespace lf::test
