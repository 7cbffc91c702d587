// The built program from the start screen for a player past the guides: the hero tab, the talent tab and a
// tile's tower detail, the game page, a chapter's stage map, a stage's pre-battle window and its fight into
// the battle, a screenshot at each step (the same taps replayed from the same profile up to each one), the
// battle running at the last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/records/ResourceType.h"
#include "tests/app/MenuRun.h"
#include "tests/app/Picture.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPanel = "UIRoot(Clone)/Canvas/UIMainPanel/";
constexpr const char* kWindows = "UIRoot(Clone)/Canvas/SecondFolder/";
constexpr const char* kCarousel =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/uiChangeChapter";
constexpr const char* kTile =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page3/UINewTalent(Clone)/scrTalent/Viewport/Content/folder0/"
    "TTW305/"
    "btnDetailTTW305";

class TalentRunTest : public MenuRun {
  protected:
    // Past every guide and nothing due on the menu, in the first chapter's second half on stage 33, with gold and pieces to spend.
    void SeedPastTheGuides() {
        LoadProfile();
        SaveData::SaveGuideInfo("GuidePass1.7");
        SaveData::maxChapter = 1;
        SaveData::maxStage = 33;
        SaveData::currSelectChapter = 1;
        SaveData::firstChapterStatus = 2;
        SaveData::SaveResourceCount(ResourceType::Gold, 5000, 0, false);
        SaveData::SaveTowerTalentPieceCount("TTW305", 3);
        NothingDue();
        SaveData::Write();
        Engine::Reset();
    }
};

TEST_F(TalentRunTest, FromTheStartScreenThroughTheTalentsToARunningBattle) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;

    const fs::path script = files.Path() / "talents.script";
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n"
            << "frame 140 tap-object " << kPanel << "tabs/btnTwo\n"
            << "frame 200 tap-object " << kPanel << "tabs/btnFour\n"
            << "frame 260 tap-object " << kTile << "\n"
            << "frame 320 tap-object " << kWindows << "UITowerDetail(Clone)/transBgParent/btnExit\n"
            << "frame 360 tap-object " << kPanel << "tabs/btnThree\n"
            << "frame 420 tap-object " << kCarousel << "/btnSelectChapter\n"
            << "frame 480 tap-object " << kWindows
            << "UIStageOriginal(Clone)/transBg/scrView/content/stageFolder/levelItem5\n"
            << "frame 540 tap-object " << kWindows << "UIPrepareFightMain(Clone)/transBg/btnFight\n";
    }
    struct Shot {
        const char* name;
        int frame;
    };
    const Shot shots[] = {{"hero-tab", 190},  {"talent-tab", 250},  {"tower-detail", 310},
                          {"game-page", 410}, {"chapter-map", 470}, {"pre-battle", 535},
                          {"battle", 760}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        SeedPastTheGuides();
        const fs::path png = files.Path() / (std::string(shot.name) + ".png");
        ASSERT_EQ(RunProgram({"--frames", std::to_string(shot.frame), "--input-script", script.string(),
                              "--screenshot", png.string(), "--at-frame", std::to_string(shot.frame)},
                             &err),
                  0)
            << err;
        // Every tap so far found its object.
        EXPECT_EQ(err.find("tap-object"), std::string::npos) << err;
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(png.string(), problem);
        ASSERT_TRUE(picture) << problem;
        EXPECT_EQ(picture->width, 540);
        if (const char* keep = std::getenv("LANTERNFIELD_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    }
    // The last run went into the battle: the stage was built and its first wave is waiting for the player.
    std::ifstream in(data.Path() / "Log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t load = log.find("LoadScene : NormalStage");
    ASSERT_NE(load, std::string::npos) << log;
    EXPECT_NE(log.find(" : 01_25\n", load), std::string::npos) << log;
}

}  // namespace
}  // namespace lf::test
