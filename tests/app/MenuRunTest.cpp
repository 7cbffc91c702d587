// The built program's menu as a returning player meets it: a tap on the start screen leads to the main
// panel on the game page; the side folder opens, its settings button opens the settings window and the
// sound toggle switches sound effects off, which the saved profile keeps. A screenshot shows the panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

constexpr const char* kGamePage = "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)";

using MenuRunTest = MenuRun;

TEST_F(MenuRunTest, AReturningPlayerTapsIntoTheMenuAndSwitchesTheSoundOff) {
    // A first start makes the profile; the player then counts as past the first battles' guide.
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    ASSERT_TRUE(SaveData::useSound);
    SaveData::SaveGuideInfo("GG04");
    // Nothing else due on the menu: signed in today, the wheel spun just now.
    SaveData::SaveTime(SaveTimeEnum::SignIn);
    SaveData::SaveFortuneADTime();
    SaveData::SaveGuideInfo("GG05");  // the menu guide that follows GG04 seen
    SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
    SaveData::Write();
    Engine::Reset();

    const fs::path script = files.Path() / "menu.script";
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n"
            << "frame 140 tap-object " << kGamePage << "/btnOther/btnShow\n"
            << "frame 180 tap-object " << kGamePage << "/btnOther/transFolder/btnSetting\n"
            << "frame 220 tap-object "
               "UIRoot(Clone)/Canvas/SecondFolder/UISetting(Clone)/transBg/rowSound/btn\n";
    }
    const fs::path shot = files.Path() / "menu.png";
    ASSERT_EQ(RunProgram({"--frames", "260", "--input-script", script.string(), "--screenshot", shot.string(),
                          "--at-frame", "170"},
                         &err),
              0)
        << err;
    // Every tap found its object.
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;

    LoadProfile();
    EXPECT_FALSE(SaveData::useSound);
    EXPECT_TRUE(SaveData::useBGM);

    std::string problem;
    std::optional<Picture> picture = Picture::ReadPng(shot.string(), problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    // The tab bar along the bottom has the game tab (the middle one) highlighted, not the shop tab.
    auto near = [&](int x, int y, int r, int g, int b) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(picture->width) + static_cast<size_t>(x)) * 3;
        return std::abs(picture->rgb[at] - r) < 12 && std::abs(picture->rgb[at + 1] - g) < 12 &&
               std::abs(picture->rgb[at + 2] - b) < 12;
    };
    EXPECT_TRUE(near(230, 945, 230, 140, 51)) << "the game tab's highlight";
    EXPECT_FALSE(near(20, 945, 230, 140, 51)) << "the shop tab";
}

}  // namespace
}  // namespace lf::test
