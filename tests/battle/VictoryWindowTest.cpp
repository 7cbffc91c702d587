/*
 * Opens the victory window on made-up battle results and checks what a player would see, save and
 * trigger: the gold count-up, the stars, the card draw, the end buttons and the battle pass
 * points. A test builds a result, opens the window with it, then moves time on in fixed frames and
 * taps controls, reading the window's widgets directly. Saved data, the global stage settings and
 * the game hooks are shared state that the window reads, so they must be set before it opens. A
 * test that opens several windows closes each one before opening the next.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/results/NormalBattleResult.h"
#include "battle/results/ResultChoice.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UICardControl.h"
#include "battle/results/UICardProp.h"
#include "engine/core/Time.h"
#include "engine/text/Numbers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

// One frame in seconds. A recording that reads before it steps has frame n at n * 0.02 s, so frame
// 40 is 0.8 s after the opening.
constexpr double kDt = 0.02;

class VictoryWindowTest : public ResultWindowTest {
  protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        // Set after the base fixture's own setup, so that these values stand when a test opens its
        // window.
        Global::currChapter = 2;
        Global::currStage = 7;
    }

    // Builds a won battle with the given gold and four gold awards for the card draw. The defaults
    // describe a replay with three stars, so a test names only what differs from that.
    NormalBattleResult Result(int gold, bool doubled, bool firstPass = false, int stars = 3) {
        NormalBattleResult r;
        r.FirstPass = firstPass;
        r.GetStar = stars;
        r.GoldMsg.GoldBase = gold;
        r.GoldMsg.IsDoubleGold = doubled;
        r.SettlementReward = {Award(AwardType::Gold, 1, ""), Award(AwardType::Gold, 2, ""),
                              Award(AwardType::Gold, 4, ""), Award(AwardType::Gold, 8, "")};
        // The end buttons report through this callback into the fixture's `choice`, which outlives
        // every window opened by a test body.
        r.ChooseAction = choice.Callback();
        return r;
    }

    UIBattleCardVictory* OpenVictory(const NormalBattleResult& r) {
        return Open<UIBattleCardVictory>(CommonUI::FUIVictory_Normal, {r});
    }

    // Reads the number a label shows, with or without a leading plus: "+30" gives 30. Text that is
    // not a number gives -1, a value no expected count contains, so a garbled label fails the
    // comparison instead of passing as 0.
    static int Shown(const Ref<Text>& text) {
        std::string s = text->GetText();
        if (!s.empty() && s[0] == '+') s.erase(0, 1);
        return Numbers::ParseInt(s).value_or(-1);
    }

    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }

    ResultChoice choice;
};

// The gold counts up on real time: the values each frame, with the time scale at 1 and at 0, against a
// linear count of whole numbers from each start to each target.
TEST_F(VictoryWindowTest, TheGoldCountsUpFrameByFrameOnRealTimeAlsoWhilePaused) {
    // The pass adds a fifth of the base gold, with the fraction dropped, and doubling does not
    // enlarge it: 100 doubled goes from 200 to 220, and 33 gains 6 (of 6.6) to end at 39. Each
    // part that applies has a count of its own, starting where the one before it ended.
    struct Case {
        const char* what;
        int gold;
        bool doubled, pass;
        std::vector<std::pair<int, int>> counts;  // (from, to) of each count in turn
        std::vector<float> durations;
    } cases[] = {
        {"doubled with the pass", 100, true, true, {{0, 100}, {100, 200}, {200, 220}}, {1, 1, 0.5f}},
        {"the pass alone", 100, false, true, {{0, 100}, {100, 120}}, {1, 0.5f}},
        {"the pass on 33", 33, false, true, {{0, 33}, {33, 39}}, {1, 0.5f}},
        {"doubled alone", 100, true, false, {{0, 100}, {100, 200}}, {1, 1}},
        {"neither", 100, false, false, {{0, 100}}, {1}},
    };
    for (const Case& c : cases) {
        // Starts with 0 because the label shows it during the wait before the first count.
        std::vector<int> expected = {0};
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            const auto [from, to] = c.counts[i];
            // Walks one count frame by frame until its duration is used up. For 200 to 220 in 0.5
            // s, the first frame has t = 0.04 and gives 200.8, rounded to 201; frame 25 reaches t
            // = 1 and ends the loop.
            for (int k = 1;; ++k) {
                const double t = std::min(1.0, k * kDt / c.durations[i]);
                const int v = static_cast<int>(std::lround(from + (to - from) * t));
                // Slow counts repeat a number over several frames, so only changes are kept. With
                // 33 gold the first three frames give 0.66, 1.32 and 1.98, shown as 1, 1 and 2,
                // which adds just 1 and 2.
                if (v != expected.back()) expected.push_back(v);
                if (t >= 1) break;
            }
        }
        std::vector<int> frames[2];
        for (int paused = 0; paused < 2; ++paused) {
            // The result has no field for the pass, so its ownership goes into the saved data
            // before the window opens. It is written in each round, which also clears what the
            // previous case left.
            SaveData::SaveHappyPass(BattlePassType::bp02, c.pass);
            // The second round stops game time completely. A count driven by scaled time would
            // stay at 0 there and differ from the first round.
            SetTimeScale(paused ? 0 : 1);
            UIBattleCardVictory* window = OpenVictory(Result(c.gold, c.doubled));
            ASSERT_NE(window, nullptr) << c.what;
            // 300 frames cover 6 s, well past the longest case, whose wait and counts take 0.7 + 1
            // + 1 + 0.5 = 3.2 s before any pauses between them. The label is read before the step,
            // so entry 0 is the state right after opening.
            for (int f = 0; f < 300; ++f) {
                frames[paused].push_back(Shown(window->txtGold));
                Step(1, kDt);
            }
            window->OnClose();
        }
        EXPECT_EQ(frames[0], frames[1]) << c.what << ": the count follows real time";
        // Removing repeats also removes the waits between counts, so this comparison checks the
        // order and the values but not the length of the pauses.
        std::vector<int> deduped;
        for (int v : frames[0])
            if (deduped.empty() || deduped.back() != v) deduped.push_back(v);
        EXPECT_EQ(deduped, expected) << c.what;
        // 0.7 s before the count starts; the first count over by 1.8 s; the end value held.
        EXPECT_EQ(frames[0][34], 0) << c.what;
        // Entry 34 is at 0.68 s and entry 40 at 0.8 s, which pins the start of the count between
        // the two.
        EXPECT_GT(frames[0][40], 0) << c.what;
        EXPECT_EQ(frames[0][90], c.gold) << c.what;
        EXPECT_EQ(frames[0].back(), c.counts.back().second) << c.what;
    }
}

TEST_F(VictoryWindowTest, TheWonStarsShowOneByOne) {
    UIBattleCardVictory* window = OpenVictory(Result(10, false, false, 2));
    ASSERT_EQ(window->imgStars.size(), 3u);
    // One frame is enough for the first star, while the second must still be hidden.
    Step(1, kDt);
    EXPECT_TRUE(window->imgStars[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->imgStars[1]->GetGameObject().ActiveSelf());
    StepSeconds(1.5, kDt);
    EXPECT_TRUE(window->imgStars[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->imgStars[2]->GetGameObject().ActiveSelf());
    // The star has finished its entrance at this point and stands at full size.
    EXPECT_FLOAT_EQ(window->imgStars[1]->GetTransform().LocalScale().x, 1);
}

// How many of the four settlement awards are the player's before any card is turned, and after every
// turn and a completed get-all video (awards 1, 2, 4 and 8 gold: the sum tells which were granted).
TEST_F(VictoryWindowTest, TheDrawGrantsOneOrTwoCardsAtOnceAndTheVideoTheRest) {
    struct Case {
        bool firstPass;
        int stars;
        int turns;
        // Two cards need both a first pass and three stars; a first pass with two stars, or a
        // replay with three, gives one.
        int granted;  // gold granted when the draw is dealt
    } cases[] = {{true, 3, 2, 1 + 2}, {true, 2, 1, 1}, {false, 3, 1, 1}, {false, 1, 1, 1}};
    for (const Case& c : cases) {
        // The case before ends with 15 gold, so the count returns to 0 to let the sums below be
        // read as plain totals.
        SaveData::SaveResourceCount(ResourceType::Gold, 0, 0, false);
        const int writes = SaveData::WriteCount();
        UIBattleCardVictory* window = OpenVictory(Result(0, false, c.firstPass, c.stars));
        UICardControl* draw = window->cardControl.Get();
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(Gold(), c.granted) << c.firstPass << c.stars;
        // No card has been turned yet, so the grant is written at opening and does not depend on
        // the player's taps.
        EXPECT_GT(SaveData::WriteCount(), writes);
        EXPECT_EQ(draw->maxPrizeNum, c.turns);
        EXPECT_EQ(draw->txtFirstPass->GetGameObject().ActiveSelf(), c.turns == 2);
        ASSERT_EQ(draw->cardPropList.size(), 4u);

        // Unclickable until shown and shuffled (3.5 s of real time).
        Tap(draw->cardPropList[3]->btnSelf);
        EXPECT_FALSE(draw->cardPropList[3]->HaveGet);
        StepSeconds(3.6, kDt);
        // The last card tapped first still shows the first award; then the second.
        Tap(draw->cardPropList[3]->btnSelf);
        EXPECT_TRUE(draw->cardPropList[3]->HaveGet);
        EXPECT_FLOAT_EQ(draw->cardPropList[3]->currAward.addValue, 1);
        if (c.turns == 2) {
            Tap(draw->cardPropList[0]->btnSelf);
            EXPECT_FLOAT_EQ(draw->cardPropList[0]->currAward.addValue, 2);
        }
        EXPECT_EQ(Gold(), c.granted) << "turning grants nothing more";

        // The reveal, then the end buttons; a tap on a card now shows its award's description.
        EXPECT_FALSE(window->objButtonFolder->GetGameObject().ActiveSelf());
        StepSeconds(1.8, kDt);
        EXPECT_TRUE(window->objButtonFolder->GetGameObject().ActiveSelf());
        // Forgets earlier calls, so that the list compared below holds just what this tap causes.
        battle->calls.clear();
        Tap(draw->cardPropList[1]->btnSelf);
        EXPECT_FALSE(draw->cardPropList[1]->HaveGet);
        EXPECT_EQ(battle->calls, (std::vector<std::string>{"Tips:1:"}));
        // Adds the awards not yet granted: 4 + 8 to the 3 of a two-card draw, or 2 + 4 + 8 to the
        // 1 of a one-card draw. Both end at 15, and a second call must find nothing left to add.
        draw->GetMorePrize();
        EXPECT_EQ(Gold(), 15) << "every award granted once";
        draw->GetMorePrize();
        EXPECT_EQ(Gold(), 15);
        window->OnClose();
        StepSeconds(0.5, kDt);
    }
}

TEST_F(VictoryWindowTest, TheEndButtonsFadeInAndAnswerWithoutClosingTheWindow) {
    UIBattleCardVictory* window = OpenVictory(Result(0, false));
    StepSeconds(3.6, kDt);
    // The end buttons come after the draw, so the single turn of this replay has to be used first.
    Tap(window->cardControl->cardPropList[0]->btnSelf);
    StepSeconds(1.75, kDt);  // reveal and its wait
    auto* back = window->btnReturnMenu->GetGameObject().GetComponent<CanvasGroup>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Alpha(), 0);
    Tap(window->btnReturnMenu);
    EXPECT_FALSE(choice.Answered()) << "not usable before it fades in";
    StepSeconds(2.1, kDt);
    EXPECT_FLOAT_EQ(back->Alpha(), 1);
    // The next-stage button answers 1 and the return button 0. The second tap replaces the first
    // answer, which shows that the window keeps taking taps.
    Tap(window->btnNextStage);
    EXPECT_EQ(choice.Value(), 1);
    Tap(window->btnReturnMenu);
    EXPECT_EQ(choice.Value(), 0);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
}

TEST_F(VictoryWindowTest, AButtonLeftAloneByTheGuideIsCentred) {
    NormalBattleResult r = Result(0, false);
    r.DisableReturnBtn = true;
    UIBattleCardVictory* window = OpenVictory(r);
    EXPECT_FALSE(window->btnReturnMenu->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->btnNextStage->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(window->btnNextStage->GetTransform().LocalPosition().x, 0);
}

// First-clear points: added while the pass has levels left, with the line counting to them; otherwise
// the line is hidden and the gold line takes its place.
TEST_F(VictoryWindowTest, FirstClearPassPointsWhileThePassHasLevelsLeft) {
    auto config = std::make_shared<StageConfig>();
    config->bprFirstPass.resourceType = BattlePassType::bp02;
    config->bprFirstPass.addValue = 30;
    Global::currConfig = config;
    // The hook below reads this local by reference, so the hook must be cleared before the test
    // returns.
    int levels = 10;
    GameHooks::Get().BattlePassLevelCount.Register(
        [&levels](BattlePassType) -> std::optional<int> { return levels; });

    UIBattleCardVictory* window = OpenVictory(Result(0, false, true));
    // The points are saved as soon as the window opens; the line on screen counts up to them
    // afterwards.
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp02), 30);
    EXPECT_TRUE(window->transBPPin->GetGameObject().ActiveSelf());
    StepSeconds(1.9, kDt);
    EXPECT_EQ(window->txtBPReward->GetText(), "+30");
    window->OnClose();

    // A replay adds nothing.
    window = OpenVictory(Result(0, false, false));
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp02), 30);
    EXPECT_FALSE(window->transBPPin->GetGameObject().ActiveSelf());
    window->OnClose();

    // The pass at its last level: nothing added, the gold line moves up.
    SaveData::SavePassLevel(BattlePassType::bp02, 10);
    window = OpenVictory(Result(0, false, true));
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp02), 30);
    EXPECT_FALSE(window->transBPPin->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(window->transGoldPin->LocalPosition().y, 0);
    window->OnClose();

    // Without the pass's configuration the points wait too.
    GameHooks::Get().BattlePassLevelCount.Clear();
    // An unanswered hook counts as "unknown" and not as "no levels": the total stays at 30 and the
    // log names the hook.
    window = OpenVictory(Result(0, false, true));
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp02), 30);
    EXPECT_TRUE(log.Contains("GameHooks.BattlePassLevelCount: nothing is registered"));
}

TEST_F(VictoryWindowTest, TheGetAllButtonIsHiddenWhileNothingTakesIt) {
    GameHooks::Get().AttachGetAllCardButton.Clear();
    UIBattleCardVictory* window = OpenVictory(Result(0, false));
    EXPECT_FALSE(window->cardControl->adButton->ActiveSelf());
    bool firstPassSeen = false;
    // The handler's true means that it has taken the button, and this is what makes the button
    // show. The flag it receives tells whether the battle was a first clear.
    GameHooks::Get().AttachGetAllCardButton.Register(
        [&firstPassSeen](GameObject&, bool isFirstPass, std::function<void()>) {
            firstPassSeen = isFirstPass;
            return true;
        });
    window->OnClose();
    window = OpenVictory(Result(0, false, true));
    EXPECT_TRUE(window->cardControl->adButton->ActiveSelf());
    EXPECT_TRUE(firstPassSeen);
}

}  // namespace
}  // namespace lf::test
