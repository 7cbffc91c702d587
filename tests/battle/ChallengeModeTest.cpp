// The challenge: the base holds 1 HP and a revive refills it to 1, the HP factors are the challenge's,
// and a victory always counts three stars, so it always saves the stage with its challenge flag.
#include <gtest/gtest.h>

#include "battle/modes/StageManagerChallengeModel.h"
#include "battle/results/NormalBattleResult.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/ModeFixture.h"

namespace lf::test {
namespace {

// Plays the challenge through the mode fixture and watches it from outside, through handlers
// registered on the manager's steps and through the saved stage status. Each test loads the scene
// first, registers its handlers, and only then starts the rounds, so that no offer or report is
// missed. Rounds are ended or lost by fixture calls, and simulated time is stepped on until the
// delayed result has arrived.
class ChallengeModeTest : public ModeFixture {
  protected:
    StageManagerChallengeModel* Challenge() {
        // Set before the scene loads, so the flag is already up when the stage manager starts.
        Global::SetIsChallenge(true);
        auto* challenge = dynamic_cast<StageManagerChallengeModel*>(LoadMode("ChallengeStage"));
        // A helper that returns a value cannot use ASSERT, so this only records the failure and
        // each caller asserts the pointer again.
        EXPECT_NE(challenge, nullptr);
        return challenge;
    }
};

TEST_F(ChallengeModeTest, TheBaseHoldsOneHpAndAReviveRefillsItToOne) {
    Global::noSDK = true;  // a video is always ready
    StageManagerChallengeModel* s = Challenge();
    ASSERT_NE(s, nullptr);
    std::function<void(int)> revive;
    // Keeps the callback instead of answering at once, which lets the test choose the moment of
    // the revive.
    s->steps.ReviveOffer.Register(
        [&revive](int, std::function<void(int)> choose) { revive = std::move(choose); });
    StartRounds();
    EXPECT_EQ(s->GetHp(), 1);
    EXPECT_EQ(shownHp, 1);
    // One hit of 1: the offer; a paid revive: 1 again, not the hero's 10.
    s->SetHpChange(-1);
    StepSeconds(1.1);
    // Calling an empty std::function throws, so a missing offer has to stop the test here.
    ASSERT_TRUE(revive);
    revive(2);
    Step(2);
    EXPECT_EQ(s->GetHp(), 1);
    EXPECT_EQ(s->reviveCount, 1);
    // The ceiling stays the hero's: a heal raises the base above 1.
    s->SetHpChange(2);
    // The revived 1 plus the heal of 2 gives 3; a ceiling of 1 would have left it at 1.
    EXPECT_EQ(s->GetHp(), 3);
}

TEST_F(ChallengeModeTest, AVictoryAlwaysSavesThreeStarsAndTheChallengeFlag) {
    struct Case {
        const char* what;
        bool saved;  // a result saved before
        int oldStars;
        bool oldChallenge;
        bool revived;
    } cases[] = {
        {"a first clear", false, 0, false, false},
        {"after a normal three-star clear", true, 3, false, false},
        {"after a challenge clear", true, 3, true, false},
        {"after a revive, over one star", true, 1, false, true},
    };
    for (const Case& c : cases) {
        // Restarting the fixture by hand gives each row its own battle, as gtest does this only
        // once per test. The earlier result is saved after SetUp and before the scene loads.
        TearDown();
        SetUp();
        if (c.saved) SaveData::SaveStageStage(1, 1, c.oldStars, false, c.oldChallenge);
        StageManagerChallengeModel* s = Challenge();
        ASSERT_NE(s, nullptr) << c.what;
        bool fullStars = false;
        auto sub =
            Global::OnStageThrough.Subscribe([&fullStars](bool, bool, bool full) { fullStars = full; });
        StartRounds();
        if (c.revived) {
            // The revive is written straight into the manager's state, without playing a defeat
            // and an offer. In that row the saved single star must still become 3.
            s->isResurgenced = true;
            s->reviveCount = 1;
        }
        RoundEnd();
        StepSeconds(2);
        const std::optional<StageStatus> status = SaveData::GetStageStatus(1, 1);
        ASSERT_TRUE(status) << c.what;
        EXPECT_EQ(status->star, 3) << c.what;
        EXPECT_TRUE(status->clearChallenge) << c.what;
        EXPECT_TRUE(fullStars) << c.what;
        EXPECT_EQ(s->GetStageValue(), 3) << c.what;
    }
}

TEST_F(ChallengeModeTest, TheEndIsReportedWithThreeStarsAlsoForADefeat) {
    for (bool win : {true, false}) {
        TearDown();
        SetUp();
        StageManagerChallengeModel* s = Challenge();
        ASSERT_NE(s, nullptr);
        std::vector<std::pair<std::string, int>> reported;
        // Only the play type and the stars are kept from the report's arguments.
        s->steps.PointStageEnd.Register([&reported](const std::string& playType, int, int, int stars, float,
                                                    bool, HeroClass, int, int, int, int,
                                                    float) { reported.emplace_back(playType, stars); });
        StartRounds();
        if (win)
            RoundEnd();
        else
            Lose();
        StepSeconds(2.5);
        // A victory's window is answered before the report is checked, while a defeat is checked
        // without any answer.
        if (win) {
            ASSERT_TRUE(result) << "the victory window's record";
            result->ChooseAction(0);
            Step(1);
        }
        // Exactly one report per battle; the assertion also guards the reads of the first entry
        // below.
        ASSERT_EQ(reported.size(), 1u) << win;
        EXPECT_EQ(reported[0].first, "Challenge") << win;
        EXPECT_EQ(reported[0].second, 3) << win;
    }
}

}  // namespace
}  // namespace lf::test
