// The climb: a victory raises the floor with a new map (a boss map on every tenth floor), a defeat lowers
// it except at a checkpoint, a video after a lost floor brings the floor and its map back, and leaving a
// floor costs it only once its first round has begun.
#include <gtest/gtest.h>

#include "battle/modes/StageManagerClimbModel.h"
#include "battle/results/UIClimbDefeat.h"
#include "battle/results/UIClimbVictory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"
#include "tests/battle/ModeFixture.h"

namespace lf::test {
namespace {

class ClimbModeTest : public ModeFixture {
  protected:
    // The result windows' records are captured, or (realWindows) the windows open.
    StageManagerClimbModel* Climb(int floor, int map, bool realWindows = false) {
        SaveData::SaveClimbStage(floor);
        SaveData::SaveClimbMap(map);
        auto* climb = dynamic_cast<StageManagerClimbModel*>(LoadMode("ClimbStage"));
        EXPECT_NE(climb, nullptr);
        if (climb && !realWindows) CaptureClimbWindows(*climb);
        return climb;
    }
    static int Floor() { return SaveData::GetCurrClimbStage(); }
    // The window on top of the battle's window stack as T, or none.
    template <class T>
    static T* Top() {
        FUIManager* windows = FUIManager::Instance();
        if (!windows || windows->inUseUI.empty() || !windows->inUseUI.back()) return nullptr;
        return dynamic_cast<T*>(windows->inUseUI.back()->uiScript.Get());
    }
    static void Tap(lf::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
        PointerEventData e;
        button->OnPointerClick(e);
    }
    static int Map() { return SaveData::GetCurrClimbMap(); }
    // A battle on `floor` and `map` lost with a video ready, its defeat record handed over.
    void LoseFloor(int floor, int map) {
        ASSERT_NE(Climb(floor, map), nullptr);
        VideoReady();
        StartRounds();
        Lose();
        StepSeconds(2.5);
    }
};

TEST_F(ClimbModeTest, TheFloorTable) {
    enum class End { Victory, Defeat, DefeatThenVideo, DefeatThenVideoWithoutReward };
    struct Case {
        const char* what;
        int floor;
        End end;
        int floorShown;  // the floor the result window shows
        bool videoOffered;
        int floorAfter;
        bool sameMap;  // the map of the floor played stays
        bool bossMap;  // else a map of the normal pool (when the map changes)
    } cases[] = {
        {"defeat on a checkpoint", 11, End::Defeat, 11, false, 11, true, false},
        {"defeat on floor 1", 1, End::Defeat, 1, false, 1, true, false},
        {"defeat on 12", 12, End::Defeat, 11, true, 11, false, false},
        {"defeat on 12, video", 12, End::DefeatThenVideo, 11, true, 12, true, false},
        {"defeat on 12, video unrewarded", 12, End::DefeatThenVideoWithoutReward, 11, true, 11, false, false},
        {"victory on 9", 9, End::Victory, 10, false, 10, false, true},
        {"victory on 10", 10, End::Victory, 11, false, 11, false, false},
        {"victory on 19", 19, End::Victory, 20, false, 20, false, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int map = c.floor % 10 == 0 ? kBossMap : 2;
        StageManagerClimbModel* climb = Climb(c.floor, map);
        ASSERT_NE(climb, nullptr) << c.what;
        VideoReady();
        StartRounds();
        if (c.end == End::Victory) {
            RoundEnd();
            StepSeconds(1.5);
            ASSERT_TRUE(climbWin) << c.what;
            EXPECT_EQ(climbWin->StageAfterChange, c.floorShown) << c.what;
            climbWin->ChooseAction(0);
        } else {
            videoRewards = c.end != End::DefeatThenVideoWithoutReward;
            Lose();
            StepSeconds(2.5);
            ASSERT_TRUE(climbDefeat) << c.what;
            EXPECT_EQ(climbDefeat->StageAfterChange, c.floorShown) << c.what;
            EXPECT_EQ(climbDefeat->ReduceLevel && climbDefeat->ADProtect, c.videoOffered) << c.what;
            if (c.end != End::Defeat) {
                climbDefeat->ChooseAction(2);
                StepSeconds(1);
                EXPECT_FALSE(Global::inAD) << c.what;
                // The window is still up and asks again.
                EXPECT_EQ(ActiveScene(), "ClimbStage") << c.what;
            }
            climbDefeat->ChooseAction(0);
        }
        Step(2);
        EXPECT_EQ(ActiveScene(), "UIScene") << c.what;
        EXPECT_EQ(Floor(), c.floorAfter) << c.what;
        if (c.sameMap)
            EXPECT_EQ(Map(), map) << c.what;
        else if (c.bossMap)
            EXPECT_EQ(Map(), kBossMap) << c.what;
        else
            EXPECT_TRUE(IsNormalMap(Map())) << c.what << ": " << Map();
        EXPECT_EQ(log.Count("配置不存在", LogType::Error), 0) << c.what;
    }
}

TEST_F(ClimbModeTest, TheResultWindowsCarryTheFloorTheVideoKeepsAndTheNextBattle) {
    // Lost on floor 12 with a video ready: the window shows 12 -> 11 and offers the video.
    StageManagerClimbModel* climb = Climb(12, 3, true);
    ASSERT_NE(climb, nullptr);
    VideoReady();
    StartRounds();
    Lose();
    StepSeconds(1.2);
    UIClimbDefeat* defeat = Top<UIClimbDefeat>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->mTxtCurrStage->GetText(), "11");
    EXPECT_EQ(defeat->mTxtNextStage->GetText(), "12");
    Tap(defeat->mBtnAD.Get());
    StepSeconds(0.4);
    EXPECT_TRUE(Global::inAD) << "the video plays";
    EXPECT_EQ(Floor(), 11);
    StepSeconds(0.3);
    EXPECT_EQ(Floor(), 12);
    EXPECT_EQ(Map(), 3);
    StepSeconds(1.1);
    EXPECT_EQ(defeat->mTxtNextStage->GetText(), "12") << "the floor kept, once the bar has filled";
    // Again: floor 12's map, map 3.
    Tap(defeat->mBtnRestart.Get());
    Step(2);
    EXPECT_EQ(ActiveScene(), "ClimbStage");
    EXPECT_EQ(Global::currStage, 3);

    // Won on floor 12: the victory window shows 12 -> 13; next plays floor 13's map.
    climb = dynamic_cast<StageManagerClimbModel*>(StageManager::Instance());
    ASSERT_NE(climb, nullptr);
    battle = climb;
    RecordSteps(*climb);
    climb->steps.EnemyManagerStartRound.Register(
        [this](int, int, int, std::function<void()> onRoundEnd) { roundEnd = std::move(onRoundEnd); });
    StartRounds();
    RoundEnd();
    StepSeconds(1.2);
    UIClimbVictory* victory = Top<UIClimbVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->txtCurrStage->GetText(), "12");
    EXPECT_EQ(victory->txtNextStage->GetText(), "13");
    EXPECT_EQ(Floor(), 13);
    const int next = Map();
    Tap(victory->btnNextStage.Get());
    Step(2);
    EXPECT_EQ(ActiveScene(), "ClimbStage");
    EXPECT_EQ(Global::currStage, next);
}

TEST_F(ClimbModeTest, AResultWindowThatCannotOpenLeadsToTheMenu) {
    for (bool win : {true, false}) {
        TearDown();
        SetUp();
        log.Clear();
        StageManagerClimbModel* climb = Climb(14, 3);
        ASSERT_NE(climb, nullptr);
        climb->modeSteps.ClimbModelWin.Register(
            [](std::shared_ptr<ClimbBattleResult>) -> UIBase* { return nullptr; });
        climb->modeSteps.ClimbModelDefeat.Register(
            [](std::shared_ptr<ClimbBattleResult>) -> UIBase* { return nullptr; });
        StartRounds();
        if (win)
            RoundEnd();
        else
            Lose();
        StepSeconds(2.5);
        EXPECT_EQ(ActiveScene(), "UIScene") << win;
        EXPECT_EQ(Floor(), win ? 15 : 13) << win;
        EXPECT_EQ(log.Count("could not be opened: back to the menu", LogType::Warning), 1) << win;
    }
}

TEST_F(ClimbModeTest, AFloorComesBackOnceWhateverTheAnswers) {
    LoseFloor(14, 3);
    ASSERT_TRUE(climbDefeat);
    for (int i = 0; i < 2; ++i) {
        climbDefeat->ChooseAction(2);
        StepSeconds(1);
    }
    EXPECT_EQ(Floor(), 14);
    EXPECT_EQ(Map(), 3);
}

// The climb's interstitial: after a victory with the token of success ("1"), after a defeat with the
// token of failure ("2"); never for a player who has paid.
TEST_F(ClimbModeTest, TheInterstitialCarriesTheTokenOfTheResult) {
    struct Case {
        bool win;
        bool paid;
        std::vector<std::string> shown;
    } cases[] = {{true, false, {"1"}}, {false, false, {"2"}}, {true, true, {}}, {false, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.win ? "victory" : "defeat") + (c.paid ? ", paid" : ""));
        TearDown();
        SetUp();
        if (c.paid) SaveData::SaveHappyPass(BattlePassType::bp01, true);
        StageManagerClimbModel* climb = Climb(14, 3);
        ASSERT_NE(climb, nullptr);
        StartRounds();
        side->Send("HasInterstitialADResult", "true");
        Step(1);
        side->ClearCalls();
        if (c.win)
            RoundEnd();
        else
            Lose();
        StepSeconds(2.5);
        ASSERT_TRUE(c.win ? static_cast<bool>(climbWin) : static_cast<bool>(climbDefeat));
        std::vector<std::string> shown;
        for (const auto& call : side->Calls())
            if (call.method == "ShowInterstitial") shown.push_back(call.argument.value_or("none"));
        EXPECT_EQ(shown, c.shown);
    }
}

// The result of an earlier video is not this one's: a video that does not start brings no floor back.
TEST_F(ClimbModeTest, AStaleVideoResultDoesNotBringTheFloorBack) {
    LoseFloor(14, 3);
    ASSERT_TRUE(climbDefeat);
    ASSERT_EQ(Floor(), 13);
    Global::ADResult = 1;  // an earlier video's reward
    Global::noSDK = true;  // this video never starts
    climbDefeat->ChooseAction(2);
    StepSeconds(1);
    EXPECT_FALSE(Global::inAD);
    EXPECT_EQ(Floor(), 13) << "no video was watched";
    EXPECT_EQ(Global::ADResult, -1);
    // A video that does start and rewards still brings the floor back.
    Global::noSDK = false;
    climbDefeat->ChooseAction(2);
    StepSeconds(1);
    EXPECT_EQ(Floor(), 14);
    EXPECT_EQ(Map(), 3);
}

TEST_F(ClimbModeTest, LeavingCostsTheFloorOnlyOnceTheFirstRoundHasBegun) {
    struct Case {
        const char* what;
        int floor;
        bool started;
        int floorAfter;
        bool sameMap;
    } cases[] = {
        {"before the first round", 12, false, 12, true},
        {"after it", 12, true, 11, false},
        {"a checkpoint, after it", 11, true, 11, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManagerClimbModel* climb = Climb(c.floor, 2);
        ASSERT_NE(climb, nullptr) << c.what;
        if (c.started)
            StartRounds();
        else
            Step(1);
        EXPECT_EQ(climb->inFirst, !c.started) << c.what;
        const int writes = SaveData::WriteCount();
        climb->ExitWhenPause();
        Step(1);
        EXPECT_EQ(ActiveScene(), "UIScene") << c.what;
        EXPECT_EQ(Floor(), c.floorAfter) << c.what;
        if (c.sameMap)
            EXPECT_EQ(Map(), 2) << c.what;
        else
            EXPECT_TRUE(IsNormalMap(Map())) << c.what;
        EXPECT_EQ(SaveData::WriteCount() - writes, c.started ? 1 : 0) << c.what;
        // The chapter's run of defeats is not the climb's.
        EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 0) << c.what;
    }
}

TEST_F(ClimbModeTest, NextAndRestartPlayTheSavedMapsStage) {
    struct Case {
        const char* what;
        int map;
        bool next;  // else again from the settings window
        const char* scene;
        int chapter, stage;
    } cases[] = {
        {"next floor", 3, true, "ClimbStage", 1, 3},
        {"again", 10, false, "ClimbStage", 1, 10},
        {"a map without a stage", 17, true, "UIScene", 1, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManagerClimbModel* climb = Climb(5, c.map);
        ASSERT_NE(climb, nullptr) << c.what;
        StartRounds();
        Global::isClimbTower = false;
        if (c.next)
            climb->NextGame();
        else
            climb->Restart();
        Step(2);
        EXPECT_EQ(ActiveScene(), c.scene) << c.what;
        EXPECT_EQ(Global::currChapter, c.chapter) << c.what;
        EXPECT_EQ(Global::currStage, c.stage) << c.what;
        EXPECT_EQ(Floor(), 5) << c.what;
        EXPECT_EQ(log.Count("关卡17配置不存在", LogType::Error), c.map == 17 ? 1 : 0) << c.what;
        if (c.map != 17) {
            EXPECT_TRUE(Global::isClimbTower) << c.what;
        }
    }
}

TEST_F(ClimbModeTest, TheVictoryWaitsGameTimeAndTheDefeatRealTime) {
    // The victory: a second of game time, which a pause holds.
    StageManagerClimbModel* climb = Climb(4, 2);
    ASSERT_NE(climb, nullptr);
    StartRounds();
    RoundEnd();
    StepSeconds(0.9);
    EXPECT_EQ(Floor(), 4);
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(Floor(), 4);
    EXPECT_FALSE(climbWin);
    SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(Floor(), 5);
    ASSERT_TRUE(climbWin);
    // The board goes on under the window; the game is not paused by it.
    EXPECT_GT(lf::Time::TimeScale(), 0);
    climbWin->ChooseAction(0);
    Step(2);

    // The defeat pauses the game and waits real time: one second, and one more while no video is ready.
    struct Case {
        bool video;
        double windowAfter;
    } cases[] = {{true, 1.0}, {false, 2.0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        climb = Climb(4, 2);
        ASSERT_NE(climb, nullptr);
        if (c.video) VideoReady();
        StartRounds();
        Lose();
        StepSeconds(c.windowAfter - 0.1);
        EXPECT_EQ(lf::Time::TimeScale(), 0) << c.video;
        EXPECT_FALSE(climbDefeat) << c.video;
        StepSeconds(0.2);
        ASSERT_TRUE(climbDefeat) << c.video;
        EXPECT_EQ(Floor(), 3) << c.video;
        EXPECT_EQ(climbDefeat->ADProtect, c.video) << c.video;
    }
}

}  // namespace
}  // namespace lf::test
