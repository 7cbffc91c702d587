// Rounds and the boss display on a manual clock: the first press starts round 1, each wave's end moves
// on or wins, and the boss display's freeze leaves the player's own pause alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "foundation/events/QMsgDispatcher.h"
#include "profile/SaveData.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Drives a battle's rounds by hand, with no real waves to wait for. Press() sends the message that
// starts round 1, the spawner step records the round and hands over its end callback, and a test
// calls roundEnd() to finish that wave, which leads to the next start or to the win. The change
// listeners log what the manager announces on the way, so the order of starts, counts and events
// can be compared.
class StageRoundsTest : public lf::test::BattleFixture {
  protected:
    // Loads a stage of `waves` waves, runs its set-up and keeps the spawner's round-end callbacks.
    StageManager* Battle(int waves) {
        SetWaves(waves);
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s);
        // Only records the start, so a wave lasts until the test calls roundEnd. The callback is
        // empty before the first start, so Press() has to come first.
        s->steps.EnemyManagerStartRound.Register(
            [this](int, int, int round, std::function<void()> onRoundEnd) {
                started.push_back(round);
                roundEnd = std::move(onRoundEnd);
            });
        s->OnRoundChange.Add(*s, [this](int round) { changes.push_back(round); });
        s->OnRoundChange1017.Add(*s, [this](int round) { changes1017.push_back(round); });
        Step(1);
        return s;
    }
    static void Press() { QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {}); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<int> started;
    std::vector<int> changes;
    std::vector<int> changes1017;
    std::function<void()> roundEnd;
};

TEST_F(StageRoundsTest, TheFirstPressStartsRoundOne) {
    StageManager* s = Battle(3);
    int firstPause = 0;
    s->acForFirstPauseCompleted.Add(*s, [&] { ++firstPause; });
    EXPECT_TRUE(s->inFirst);
    EXPECT_TRUE(started.empty());
    Press();
    EXPECT_FALSE(s->inFirst);
    EXPECT_EQ(firstPause, 1);
    EXPECT_EQ(started, std::vector<int>{1});
}

TEST_F(StageRoundsTest, AOneWaveStageIsWonAtItsFirstRoundEndWithoutARoundChange) {
    StageManager* s = Battle(1);
    Press();
    ASSERT_TRUE(roundEnd);
    roundEnd();
    // The count moves past the last wave even on a win, so round 2 of 1 is expected here, while
    // the change events stay silent.
    EXPECT_EQ(s->round, 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(changes1017.empty());
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Win);
    // The victory saves its result after 1.5 s of game time.
    StepSeconds(1.4);
    EXPECT_EQ(Count("VictoryWindow"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Count("VictoryWindow"), 1);
    // Stops the test if nothing was saved, because the next line dereferences the optional.
    ASSERT_TRUE(SaveData::GetStageStatus(1, 1).has_value());
    EXPECT_EQ(SaveData::GetStageStatus(1, 1)->star, 3);
}

TEST_F(StageRoundsTest, EachRoundEndStartsTheNextAndRaisesTheChangeAfterTheCount) {
    StageManager* s = Battle(3);
    std::vector<int> waveTexts;
    s->steps.UpdateWaveText.Register([&](int round, int waves) {
        EXPECT_EQ(waves, 3);
        waveTexts.push_back(round);
    });
    // Checked inside the event: listeners that read s->round must already find the new number
    // there.
    s->OnRoundChange.Add(*s, [&](int round) { EXPECT_EQ(s->round, round); });
    Press();
    roundEnd();
    roundEnd();
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
    EXPECT_EQ(changes1017, (std::vector<int>{2, 3}));
    EXPECT_EQ(waveTexts, (std::vector<int>{2, 3}));
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::None);
    // The third end finds no wave left, so it settles the win and the recorded changes stay at 2
    // and 3.
    roundEnd();
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Win);
}

TEST_F(StageRoundsTest, WithoutAutoNextRoundTheCountMovesButNoWaveStarts) {
    StageManager* s = Battle(3);
    s->autoNextRound = false;
    Press();
    roundEnd();
    EXPECT_EQ(s->round, 2);
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(changes, std::vector<int>{2});
    // Starting by hand uses the count the round's end already moved to, so wave 2 starts and not
    // wave 1 again.
    s->RoundStart();
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
}

TEST_F(StageRoundsTest, TheBossDisplayFreezesTheBoardForItsRealTimeAndThenLetsItRun) {
    StageManager* s = Battle(2);
    Press();
    s->DisplayBossArrived();
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0);
    Step(1);
    EXPECT_EQ(Count("Boss shown"), 1);
    // The display runs on real time, since game time stands still at speed 0. It hides the boss
    // about 1.5 s in: not yet after 1.48 s, done 0.04 s later.
    StepSeconds(1.48);
    EXPECT_EQ(Count("Boss hidden"), 0);
    StepSeconds(0.04);
    EXPECT_EQ(Count("Boss hidden"), 1);
    // Hiding the boss does not end the freeze. That lasts about 3 s in all: 1.48 + 0.04 + 1.44 =
    // 2.96 s is still frozen, and 0.1 s more lets the board run.
    StepSeconds(1.44);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
    EXPECT_FLOAT_EQ(lf::Time::TimeScale(), 1);
}

TEST_F(StageRoundsTest, APausePressedDuringTheBossDisplayIsKept) {
    StageManager* s = Battle(2);
    Press();
    s->DisplayBossArrived();
    StepSeconds(1);
    // The pause arrives 1 s into the display, while the speed is already 0, so it must be held
    // apart from the display's own freeze to outlive it.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    StepSeconds(3);  // the display is over
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GameResume, {});
    // One resume is enough to reach 1, which shows that the finished display left no freeze of its
    // own behind.
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
}

}  // namespace
