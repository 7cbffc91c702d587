// The built program's hero windows as a player who has just unlocked Hero2 meets them: the start-up check
// presents the new hero (the unlock window, in the screenshot), and from the hero page the player puts
// Hero2 in use and raises its level; the saved profile keeps all of it and no show is pending any more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/records/ResourceType.h"
#include "profile/SaveData.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWindows = "UIRoot(Clone)/Canvas/SecondFolder/";
constexpr const char* kHeroPage = "UIRoot(Clone)/Canvas/UIMainPanel/pages/page1/UIHero(Clone)";

class HeroRunTest : public EngineTest {
  protected:
    int RunProgram(const std::vector<std::string>& extra, std::string* err) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--data-dir", data.Str()};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
        return ProgramRun::Run(launch, nullptr, err, 90);
    }
    void LoadProfile() {
        Engine::Reset();
        Application::SetPersistentDataPath(data.Str());
        ASSERT_EQ(SaveData::Load(), 1);
    }

    TempDir data, files;
};

TEST_F(HeroRunTest, ANewHeroIsPresentedThenPutInUseAndLevelledUp) {
    // A first start makes the profile; the player is then past every guide, has just unlocked Hero2 (its
    // show pending) and holds 1000 gold.
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    SaveData::SaveGuideInfo("GuidePass1.7");
    Hero::UnlockNewHero(HeroClass::Hero2, false);
    SaveData::SaveResourceCount(ResourceType::Gold, 1000, 0, false);
    SaveData::Write();
    ASSERT_EQ(SaveData::GetHeroShow(), 2);
    ASSERT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 5);
    Engine::Reset();

    const fs::path script = files.Path() / "heroes.script";
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n"
            << "frame 220 tap-object " << kWindows << "UIHeroUnlock(Clone)/transBg/btnExit\n"
            << "frame 260 tap-object UIRoot(Clone)/Canvas/UIMainPanel/tabs/btnTwo\n"
            << "frame 320 tap-object " << kHeroPage
            << "/scrHero/Content/btnHero2/HeroItem(Clone)/btnDetail_1\n"
            << "frame 380 tap-object " << kWindows << "UIHeroDetail(Clone)/transBg/btnSelectHero\n"
            << "frame 420 tap-object " << kWindows << "UIHeroDetail(Clone)/transBg/btnUp\n";
    }
    const fs::path shot = files.Path() / "unlock.png";
    ASSERT_EQ(RunProgram({"--frames", "470", "--input-script", script.string(), "--screenshot", shot.string(),
                          "--at-frame", "200"},
                         &err),
              0)
        << err;
    // Every tap found its object.
    EXPECT_EQ(err.find("tap-object"), std::string::npos) << err;

    LoadProfile();
    EXPECT_EQ(SaveData::GetHeroShow(), -1);
    EXPECT_EQ(SaveData::currHero, HeroClass::Hero2);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 6);
    // The level-up from level 5 costs 310 gold.
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 1000 - 310);

    std::string problem;
    std::optional<Picture> picture = Picture::ReadPng(shot.string(), problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(picture->width, 540);
    if (const char* keep = std::getenv("LANTERNFIELD_KEEP_SCREENSHOT"))
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace lf::test
