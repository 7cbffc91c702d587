// The built program on two days of a returning player whose first login was at 9:00 on the first day,
// with points for two levels of the first chapter's pass and 200 diamonds. At 10:00 the carousel's pass
// entry turns the points into two levels, the player claims row 0's free reward and buys the next level
// in the pass window; the pass progress goes to analytics while the player is in its first day. The next
// morning row 1's free reward is claimed, and no progress event goes out any more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"
#include "features/battlepass/BattlePassConfig.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/app/MenuRun.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kEntry =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/uiChangeChapter/battlePassEntry";
constexpr const char* kRows =
    "UIRoot(Clone)/Canvas/SecondFolder/UIChapterBP(Clone)/bg/scrPass/Viewport/Content";

class BattlePassRunTest : public MenuRun {
  protected:
    fs::path Script(const std::string& name, const std::string& lines) {
        const fs::path path = files.Path() / name;
        std::ofstream(path) << lines;
        return path;
    }
    // The pass-progress events recorded so far.
    int ProgressEvents() const {
        int n = 0;
        std::ifstream in(data.Path() / "NativeEvents.jsonl");
        for (std::string line; std::getline(in, line);) {
            const Json e = Json::parse(line, nullptr, false);
            if (!e.is_object() || e.value("call", "") != "SimpleEvent" || !e.contains("argument")) continue;
            const Json& a = e["argument"];
            n += a.is_object() && a.value("Token", "") == "Kx_bpProgress_inOneDay";
        }
        return n;
    }
};

TEST_F(BattlePassRunTest, TheEntryRaisesTheLevelThenAClaimAndABoughtLevelAreSavedAndTheNextDayAnotherClaim) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    // Past the first battles' guide and the menu guides, with the pass's points for two levels.
    for (const char* guide : {"GG04", "GG05", "GG11", "GG18"})
        SaveData::SaveGuideInfo(guide);
    SaveData::firstEntryTime = DateTime::FromParts(2027, 3, 1, 9, 0, 0);
    std::shared_ptr<const BattlePassConfig> table = BPCCenter::GetBPC(1);
    ASSERT_GT(table->GetPassCount(), 3);
    const int twoLevels = table->rewardList[0].bpr.addValue + table->rewardList[1].bpr.addValue;
    const int price = table->rewardList[1].levelUpNeed;
    ASSERT_LE(price, 200);
    SaveData::SaveChapterPassResource(BattlePassType::bp01, twoLevels);
    SaveData::SaveResourceCount(ResourceType::Diamond, 200, 0, false);
    Global::LoginTime = DateTime::FromParts(2027, 3, 1, 9, 59, 0);
    NothingDue();
    SaveData::Write();
    Engine::Reset();
    const int eventsBefore = ProgressEvents();

    // The claim's reward pop-up is closed with its claim button (at 813 in reference pixels). Row 1, the
    // current level's row, holds the level-up button: its centre in reference pixels (the list's top at
    // 250, rows of 150 with 10 between, the button 35 below the row's centre).
    const fs::path shot = files.Path() / "pass.png";
    const std::string firstDay = std::string("frame 60 tap 360 640\n") + "frame 150 tap-object " + kEntry +
                                 "\n" + "frame 210 tap-object " + kRows + "/Guide/propRight\n" +
                                 "frame 270 tap 360 813\n" + "frame 330 tap 360 520\n";
    ASSERT_EQ(RunProgram({"--clock", "2027-03-01T10:00:00", "--frames", "400", "--input-script",
                          Script("first.script", firstDay).string(), "--screenshot", shot.string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(shot));
    if (const char* keep = std::getenv("BATTLE_PASS_RUN_SHOTS"))
        fs::copy_file(shot, fs::path(keep) / "pass.png", fs::copy_options::overwrite_existing);
    LoadProfile();
    EXPECT_EQ(SaveData::GetCurrBPLevel(BattlePassType::bp01), 3);
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp01), 0);
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(BattlePassType::bp01, 0));
    EXPECT_FALSE(SaveData::CheckChapterNormalGet(BattlePassType::bp01, 1));
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 200 - price);
    // The next morning, too, nothing else is due before the pass.
    Global::LoginTime = DateTime::FromParts(2027, 3, 2, 9, 59, 0);
    NothingDue();
    SaveData::Write();
    Engine::Reset();
    const int eventsFirstDay = ProgressEvents();
    EXPECT_GT(eventsFirstDay, eventsBefore);

    // The next morning, past the first day: row 1's free reward (the first row named "passItem", since
    // the current level's row moves itself behind the others).
    const std::string nextDay = std::string("frame 60 tap 360 640\n") + "frame 150 tap-object " + kEntry +
                                "\n" + "frame 210 tap-object " + kRows + "/passItem/propRight\n";
    ASSERT_EQ(RunProgram({"--clock", "2027-03-02T10:00:00", "--frames", "300", "--input-script",
                          Script("next.script", nextDay).string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    LoadProfile();
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(BattlePassType::bp01, 1));
    EXPECT_EQ(SaveData::GetCurrBPLevel(BattlePassType::bp01), 3);
    EXPECT_EQ(ProgressEvents(), eventsFirstDay) << "past the first day: no progress event";
}

// The same player before the pass's guide: the menu steers them from the carousel's entry into the
// window and to row 0's free reward, each tap once the runner is at that step. The guide is saved with
// the claim, and its three points go to analytics in step order.
TEST_F(BattlePassRunTest, APlayerBeforeThePassGuideIsLedToTheFirstFreeReward) {
    std::string err;
    ASSERT_EQ(RunProgram({"--frames", "30"}, &err), 0) << err;
    LoadProfile();
    for (const char* guide : {"GG04", "GG05", "GG11"})
        SaveData::SaveGuideInfo(guide);
    SaveData::firstEntryTime = DateTime::FromParts(2027, 3, 1, 9, 0, 0);
    SaveData::SaveChapterPassResource(BattlePassType::bp01,
                                      BPCCenter::GetBPC(1)->rewardList.at(0).bpr.addValue);
    Global::LoginTime = DateTime::FromParts(2027, 3, 1, 9, 59, 0);
    NothingDue();
    SaveData::Write();
    Engine::Reset();

    // The entry shown (any tap goes on), its button tapped, half a second while the window opens, the cell.
    const std::string script = std::string("frame 60 tap 360 640\n") + "frame 150 tap 360 640\n" +
                               "frame 180 tap-object " + kEntry + "/btnChapterBP\n" +
                               "frame 260 tap-object " + kRows + "/Guide/propRight\n";
    ASSERT_EQ(RunProgram({"--clock", "2027-03-01T10:00:00", "--frames", "320", "--input-script",
                          Script("guide.script", script).string()},
                         &err),
              0)
        << err;
    EXPECT_EQ(err.find("no active object"), std::string::npos) << err;
    LoadProfile();
    EXPECT_TRUE(SaveData::GetGuideInfo("GG18"));
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(BattlePassType::bp01, 0));
    std::vector<std::string> points;
    std::ifstream in(data.Path() / "NativeEvents.jsonl");
    for (std::string line; std::getline(in, line);) {
        const Json e = Json::parse(line, nullptr, false);
        if (!e.is_object() || !e.contains("argument") || !e["argument"].is_object()) continue;
        const Json& a = e["argument"];
        if (a.value("Token", "") == "Kx_guide") points.push_back(a.value("guide_id", ""));
    }
    EXPECT_EQ(points, (std::vector<std::string>{"-301", "-302", "-303"}));
}

}  // namespace
}  // namespace lf::test
