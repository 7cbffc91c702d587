// Saving a victory: the better of the old and the new result is kept, the challenge always saves, the
// climb mode opens with the first clear far enough in, and the stage-end events and the reset of the
// chapter's defeat count come with every victory, saved or not.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/stage/StageManager.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/battle/EndFixture.h"

namespace lf::test {
namespace {

class SaveProcessTest : public EndFixture {};

TEST_F(SaveProcessTest, TheBetterOfTheOldAndTheNewResult) {
    // An old result of nullopt means that the stage was never played. The saved value lists the
    // stars, every barrier cleared, and the challenge cleared.
    struct Case {
        const char* what;
        std::optional<StageStatus> old;
        int hp;  // of 10
        bool barriers;
        bool challenge;
        StageStatus saved;
    } cases[] = {
        {"first clear", std::nullopt, 7, false, false, {2, false, false}},
        {"first clear with every barrier", std::nullopt, 10, true, false, {3, true, false}},
        {"more stars", StageStatus{1, true, false}, 10, false, false, {3, true, false}},
        {"fewer stars, nothing new", StageStatus{3, false, false}, 3, false, false, {3, false, false}},
        {"fewer stars, every barrier", StageStatus{3, false, false}, 3, true, false, {3, true, false}},
        {"challenge with fewer stars", StageStatus{3, true, false}, 3, false, true, {3, true, true}},
        {"challenge cleared before, normal now",
         StageStatus{2, false, true},
         10,
         false,
         false,
         {3, false, true}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp before the test body, so every case first takes that
        // battle down and then starts with a fresh one.
        TearDown();
        SetUp();
        calls.clear();
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        if (c.old) SaveData::SaveStageStage(1, 1, c.old->star, c.old->clearBarrier, c.old->clearChallenge);
        // A defeat count of 4 is planted so that the 0 expected below proves a reset.
        SaveData::SaveProcessInfo(SectionMap::Section01, 4);
        Global::SetIsChallenge(c.challenge);
        int stageEnds = 0, throughs = 0;
        bool fullStars = false;
        // Both callbacks write to locals of this pass by reference. The handles are declared after
        // the counters and so are destroyed before them.
        auto end = Global::OnStageEnd.Subscribe([&](int, int, bool, bool) { ++stageEnds; });
        auto through = Global::OnStageThrough.Subscribe([&](bool, bool, bool full) {
            ++throughs;
            fullStars = full;
        });
        s->SetHp(c.hp);
        s->AllBarrierClear = c.barriers;
        s->SaveProcess();
        const std::optional<StageStatus> now = SaveData::GetStageStatus(1, 1);
        ASSERT_TRUE(now) << c.what;
        // Each field is merged on its own: an old {3, false, false} and a poor battle with every
        // barrier give {3, true, false}, stars from the old result and barriers from the new.
        EXPECT_EQ(now->star, c.saved.star) << c.what;
        EXPECT_EQ(now->clearBarrier, c.saved.clearBarrier) << c.what;
        EXPECT_EQ(now->clearChallenge, c.saved.clearChallenge) << c.what;
        EXPECT_EQ(stageEnds, 1) << c.what;
        EXPECT_EQ(throughs, 1) << c.what;
        // The event tells of this battle, not of the merged record: 3 of 10 HP reports false even
        // where three stars stay saved.
        EXPECT_EQ(fullStars, c.hp == 10) << c.what;
        EXPECT_EQ(Defeats(), 0) << c.what;
        EXPECT_EQ(Count("FarmRecaclute"), 1) << c.what;
    }
}

TEST_F(SaveProcessTest, TheClimbOpensWithTheFirstClearFarEnoughIn) {
    const int unlock = 15;
    // The threshold of 15 counts within chapter 1 only, so stage 1 of chapter 2 opens the mode as
    // well. A record with 0 stars does not count as a clear.
    struct Case {
        const char* what;
        int chapter;
        int stage;
        int oldStars;  // -1: never played
        int floor;
        bool opens;
    } cases[] = {
        {"chapter 1 at the opening stage", 1, unlock, -1, 0, true},
        {"chapter 1 before it", 1, unlock - 1, -1, 0, false},
        {"a later chapter's first stage", 2, 1, -1, 0, true},
        {"played before without a star", 1, unlock, 0, 0, true},
        {"cleared before", 1, unlock, 2, 0, false},
        {"already open", 1, unlock + 3, -1, 4, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The tuning must be changed before the battle loads it; the assertion below confirms that
        // it arrived.
        tuning["unlockClimbStage"] = unlock;
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->globalConfig->unlockClimbStage, unlock);
        // The stage is switched after the battle has loaded, so the save goes to the case's stage
        // while the content stays the fixture's.
        Global::currChapter = c.chapter;
        Global::currStage = c.stage;
        if (c.oldStars >= 0) SaveData::SaveStageStage(c.chapter, c.stage, c.oldStars, false, false);
        if (c.floor > 0) SaveData::SaveClimbStage(c.floor);
        s->SetHp(10);
        s->SaveProcess();
        // Opening writes floor 1. Otherwise the floor stays as it was: 0 while closed, or the 4
        // already reached.
        EXPECT_EQ(SaveData::GetCurrClimbStage(), c.opens ? 1 : c.floor) << c.what;
    }
}

}  // namespace
}  // namespace lf::test
