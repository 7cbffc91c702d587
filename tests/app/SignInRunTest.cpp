// The built program on two mornings of a returning player. On the first the sign-in calendar opens by
// itself over the fortune wheel, which has opened itself too: the player claims day 1, closes the
// calendar and spins the wheel by video. On the next the calendar opens again and the player claims
// day 2. The saved profile then holds both days' rewards, the wheel's one prize, the first morning's
// video-spin stamp and the day's spins renewed by the daily reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveData.h"
#include "tests/app/MenuRun.h"
#include "tests/app/Picture.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSignIn = "UIRoot(Clone)/Canvas/SecondFolder/UISignIn(Clone)/transBg/";
constexpr const char* kWheel = "UIRoot(Clone)/Canvas/SecondFolder/UIFortuneAD(Clone)/transBg/";

class SignInRunTest : public MenuRun {
  protected:
    fs::path Script(const std::string& name, const std::string& lines) {
        const fs::path path = files.Path() / name;
        std::ofstream(path) << lines;
        return path;
    }
    int RunOn(const TempDir& folder, const std::vector<std::string>& extra, std::string* err) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--data-dir", folder.Str(), "--videos", "reward"};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
        return ProgramRun::Run(launch, nullptr, err, 90);
    }
    static void CheckShot(const fs::path& shot, const char* keepAs) {
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(shot.string(), problem);
        ASSERT_TRUE(picture) << problem;
        EXPECT_EQ(picture->width, 540);
        if (const char* keep = std::getenv("SIGN_IN_RUN_SHOTS"))
            fs::copy_file(shot, fs::path(keep) / keepAs, fs::copy_options::overwrite_existing);
    }
    static int DateOf(const DateTime& t) { return t.Year() * 10000 + t.Month() * 100 + t.Day(); }

    TempDir copy;
};

TEST_F(SignInRunTest, TwoMorningsClaimTwoDaysAndTheFirstSpinsTheWheelByVideo) {
    // A first start makes the profile; the player is then past the first battles' guide and the one that
    // opens every page.
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    SaveData::SaveGuideInfo("GG04");
    SaveData::SaveGuideInfo("GG05");
    SaveData::SaveGuideInfo("GG18");  // and the battle pass's guide
    SaveData::SaveGuideInfo("GG11");
    SaveData::Write();
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    const int props = SaveData::GetPropCount(PropType::PropThree);
    Engine::Reset();

    // The first morning: the start, the claim, the calendar closed, the wheel's video.
    const std::string claim =
        std::string("frame 60 tap 360 640\n") + "frame 170 tap-object " + kSignIn + "btnSignIn\n";
    const std::string spin = claim + "frame 260 tap-object " + kSignIn + "btnClose\n" +
                             "frame 300 tap-object " + kWheel + "btnADVideo\n";
    const std::string first = "2027-03-01T10:00:00";
    // Screenshots on copies of the folder: the calendar after the claim, the wheel after its spin.
    const fs::path calendarShot = files.Path() / "signin.png";
    const fs::path wheelShot = files.Path() / "wheel.png";
    fs::copy(data.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_EQ(RunOn(copy,
                    {"--clock", first, "--frames", "200", "--input-script",
                     Script("claim.script", claim).string(), "--screenshot", calendarShot.string()},
                    &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    fs::remove_all(copy.Path() / "Data");
    fs::copy(data.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_EQ(RunOn(copy,
                    {"--clock", first, "--frames", "400", "--input-script",
                     Script("spin.script", spin).string(), "--screenshot", wheelShot.string()},
                    &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;

    ASSERT_EQ(
        RunOn(data,
              {"--clock", first, "--frames", "700", "--input-script", Script("first.script", spin).string()},
              &err),
        0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    LoadProfile();
    EXPECT_EQ(SaveData::signInIndex, 1);
    EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::MainADCount), 1) << "the spin counted";
    Engine::Reset();

    // The next morning: the calendar opens again and gives day 2.
    ASSERT_EQ(RunOn(data,
                    {"--clock", "2027-03-02T10:00:00", "--frames", "220", "--input-script",
                     Script("second.script", claim).string()},
                    &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;

    LoadProfile();
    EXPECT_EQ(SaveData::signInIndex, 2);
    EXPECT_EQ(DateOf(SaveData::GetSaveTime(SaveTimeEnum::SignIn)), 20270302);
    EXPECT_EQ(DateOf(SaveData::GetFortuneADTime()), 20270301);
    EXPECT_EQ(SaveData::GetADRelatedCount(AdRelatedContent::MainADCount), 0) << "renewed by the daily reset";
    // Day 1's 1000 gold and day 2's two of prop 3, and exactly one of the wheel's three prizes a player
    // without the talent wall can win: one prop 3, 1000 gold or 20 diamonds.
    const int goldGot = SaveData::GetResourceCount(ResourceType::Gold) - gold;
    const int propsGot = SaveData::GetPropCount(PropType::PropThree) - props;
    const int diamondsGot = SaveData::GetResourceCount(ResourceType::Diamond) - diamonds;
    const int prizes = (propsGot == 3) + (goldGot == 2000) + (diamondsGot == 20);
    EXPECT_EQ(prizes, 1) << "gold +" << goldGot << ", props +" << propsGot << ", diamonds +" << diamondsGot;
    EXPECT_TRUE(goldGot == 1000 || goldGot == 2000) << goldGot;
    EXPECT_TRUE(propsGot == 2 || propsGot == 3) << propsGot;
    EXPECT_TRUE(diamondsGot == 0 || diamondsGot == 20) << diamondsGot;
    Engine::Reset();

    CheckShot(calendarShot, "signin.png");
    CheckShot(wheelShot, "wheel.png");
}

}  // namespace
}  // namespace lf::test
