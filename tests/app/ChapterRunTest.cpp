// The built program's chapter carousel for a player past the first half: a tap on the start screen, the
// carousel's left arrow (the first half slides in) and its select button, which opens the first chapter's
// map by id and stores the first half as the selected chapter in the saved profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "profile/SaveData.h"
#include "tests/app/MenuRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCarousel =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/uiChangeChapter";

using ChapterRunTest = MenuRun;

TEST_F(ChapterRunTest, APlayerPastTheFirstHalfSlidesBackAndSelectsIt) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    SaveData::SaveGuideInfo("GG04");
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
