// The battle pass's menu guide GG18 on the real menu and pass window: who gets it, and its steps walked
// with taps through the event system, frame by frame on the manual clock.
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/json/JsonReader.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/guide/UIGuideManager.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

constexpr BattlePassType kPass = BattlePassType::bp01;
const std::string kEntry =
    "UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/uiChangeChapter/battlePassEntry";
const std::string kFirstRow =
    "UIRoot(Clone)/Canvas/SecondFolder/UIChapterBP(Clone)/bg/scrPass/Viewport/Content/Guide";

class BattlePassGuideTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        PrizeTemplates::RegisterAll();
        // Past the first end guide and the menu guide that follows it, with points for the first level.
        SaveData::SaveGuideInfo("GG04");
        SaveData::SaveGuideInfo("GG05");
        SaveData::maxChapter = 1;
        SaveData::maxStage = 10;
        SaveData::currSelectChapter = 1;
        SaveData::firstChapterStatus = 1;
        SaveData::SaveChapterPassResource(kPass, BPCCenter::GetBPC(1)->rewardList.at(0).bpr.addValue);
    }
    // A tap through the event system at the object's screen centre (press and release take two frames).
    void TapAt(const std::string& path) {
        ASSERT_TRUE(Input::TapObject(path)) << path;
        Step(3);
    }
    static int StepIndex() {
        UIGuideManager* runner = UIGuideManager::Kept();
        return runner ? runner->index : -1;
    }
    // The guide points sent so far, in order.
    std::vector<std::string> GuidePoints() const {
        std::vector<std::string> ids;
        for (const ScriptedNativeSide::Record& call : side->Calls()) {
            if (call.method != "SimpleEvent" || !call.argument) continue;
            const Json e = Json::parse(*call.argument, nullptr, false);
            if (e.is_object() && e.value("Token", "") == "Kx_guide") ids.push_back(e.value("guide_id", ""));
        }
        return ids;
    }
};

TEST_F(BattlePassGuideTest, TheGuideLeadsFromTheCarouselsEntryToTheFirstFreeReward) {
    ASSERT_TRUE(OpenMenu());
    Step(2);
    UIGuideManager* runner = UIGuideManager::Kept();
    ASSERT_TRUE(runner && runner->gData) << ErrorLines();
    EXPECT_EQ(runner->gData->name, "GG18");
    EXPECT_TRUE(UIMgr::Instance()->haveGuide) << "the main panel's pop-ups wait";
    EXPECT_EQ(StepIndex(), 0);

    // Shown the entry: a tap on it only goes on, the window stays shut.
    TapAt(kEntry + "/btnChapterBP");
    EXPECT_EQ(StepIndex(), 1);
    EXPECT_NE(TopWindow(), 2310);

    // Asked to tap the entry: another button is swallowed, the entry opens the window.
    TapAt("UIRoot(Clone)/Canvas/UIMainPanel/pages/page2/UIGame(Clone)/btnOther/btnShow");
    EXPECT_EQ(StepIndex(), 1);
    EXPECT_EQ(TopWindow(), -1);
    TapAt(kEntry + "/btnChapterBP");
    EXPECT_EQ(TopWindow(), 2310);
    EXPECT_EQ(StepIndex(), 2) << "the wait while the window opens";

    // The wait runs its half second; the runner then stands over the window.
    StepSeconds(0.4);
    EXPECT_EQ(StepIndex(), 2);
    StepSeconds(0.15);
    EXPECT_EQ(StepIndex(), 3);
    EXPECT_FALSE(SaveData::GetGuideInfo("GG18"));

    // The paid cell of the first row is not the step's target; the free one is claimed and ends the guide.
    TapAt(kFirstRow + "/propLeft");
    EXPECT_EQ(StepIndex(), 3);
    EXPECT_FALSE(SaveData::CheckChapterSuperGet(kPass, 0));
    TapAt(kFirstRow + "/propRight");
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(kPass, 0));
    EXPECT_TRUE(SaveData::GetGuideInfo("GG18"));
    EXPECT_EQ(UIGuideManager::Kept(), nullptr);
    EXPECT_FALSE(UIMgr::Instance()->haveGuide);
    EXPECT_EQ(GuidePoints(), (std::vector<std::string>{"-301", "-302", "-303"}));

    // Written: the next menu start has no guide.
    SaveData::LoadSaveData();
    EXPECT_TRUE(SaveData::GetGuideInfo("GG18"));
}

// Who is not steered to the pass: a player who claimed its first free reward, and a menu opened on a
// page by the defeat window's hero or talent button.
struct StartCase {
    const char* name;
    bool claimed;
    int initScene;
    bool guided;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class BattlePassGuideStartTest : public BattlePassGuideTest,
                                 public ::testing::WithParamInterface<StartCase> {};

TEST_P(BattlePassGuideStartTest, TheGuideStartsOnlyWhileTheFirstFreeRewardIsUnclaimed) {
    const StartCase& c = GetParam();
    if (c.claimed) {
        ASSERT_TRUE(SaveData::SaveNormalGetInfo(kPass, 0));
    }
    Global::UIInitScene = c.initScene;
    ASSERT_TRUE(OpenMenu());
    Step(2);
    UIGuideManager* runner = UIGuideManager::Kept();
    EXPECT_EQ(runner != nullptr && runner->gData && runner->gData->name == "GG18", c.guided);
    EXPECT_EQ(UIMgr::Instance()->haveGuide, c.guided);
    EXPECT_FALSE(SaveData::GetGuideInfo("GG18")) << "marked done only by its own runner";
}

INSTANTIATE_TEST_SUITE_P(Players, BattlePassGuideStartTest,
                         ::testing::Values(StartCase{"unclaimed", false, INT_MAX, true},
                                           StartCase{"unclaimed_game_page", false, 0, true},
                                           StartCase{"claimed", true, INT_MAX, false},
                                           StartCase{"defeat_hero_button", false, -1, false},
                                           StartCase{"defeat_talent_button", false, 1, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lf::test
