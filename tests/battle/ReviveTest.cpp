// The revive offer at 0 HP and the revive: the offer waits a real second and shows while a revive
// remains, with or without a ready video; a video watched to its reward or a paid revive brings the base
// back to full HP and the battle goes on under 11 s of real-time protection; anything else is one defeat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "tests/battle/EndFixture.h"
#include "units/props/ItemSkill03.h"

namespace lf::test {
namespace {

class ReviveTest : public EndFixture {
  protected:
    // A battle whose offer window is the test's: it keeps the answer callback and the revive counts.
    StageManager* Dying(bool videoReady = true) {
        if (videoReady) side->Respond("HasVideo", "OnHasVideoResult", "True");
        StageManager* s = Battle();
        if (!s) return nullptr;
        s->steps.ReviveOffer.Register([this](int count, std::function<void(int)> choose) {
            offered.push_back(count);
            answer = std::move(choose);
        });
        return s;
    }
    // The video ends after 2 s of real time, with or without its reward.
    void VideoEnds(bool rewarded) {
        side->Respond(
            "ShowVideoAd",
            [rewarded](const std::optional<std::string>&) {
                std::vector<std::pair<std::string, std::string>> out;
                if (rewarded) out.emplace_back("OnVideoRewardCallBack", "");
                out.emplace_back("OnVideoCompleted", "");
                return out;
            },
            2);
    }
    static bool Paused() { return TimeScaler::Speed() == 0; }
    // The board input as last set.
    bool InputOn() const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (*it == "Input on" || *it == "Input off") return *it == "Input on";
        return false;
    }

    std::vector<int> offered;
    std::function<void(int)> answer;
};

TEST_F(ReviveTest, TheOfferComesAfterARealSecondWithTheGamePaused) {
    StageManager* s = Dying();
    s->SetHp(1);
    s->SetHpChange(-1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(calls.back(), "Input off");
    StepSeconds(0.9);
    EXPECT_TRUE(offered.empty());
    StepSeconds(0.2);
    EXPECT_EQ(offered, std::vector<int>{0});
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
    // Unanswered, the battle waits paused: no defeat, no revive.
    StepSeconds(30);
    EXPECT_EQ(Count("DefeatWindow"), 0);
    EXPECT_EQ(s->GetHp(), 0);
    EXPECT_TRUE(Paused());
}

// The diamonds need no video: while a revive remains the offer comes with or without a ready video, at
// the first death and at a later one, and a paid revive brings the battle back.
TEST_F(ReviveTest, TheOfferComesWithOrWithoutAReadyVideo) {
    const struct {
        const char* what;
        bool video;
        int count;
    } cases[] = {{"a video ready, first death", true, 0},
                 {"no video, first death", false, 0},
                 {"no video, a later death", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        calls.clear();
        offered.clear();
        StageManager* s = Dying(c.video);
        ASSERT_NE(s, nullptr);
        s->reviveCount = c.count;
        s->SetHp(1);
        s->SetHpChange(-1);
        StepSeconds(1.1);
        EXPECT_EQ(offered, std::vector<int>{c.count});
        EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
        EXPECT_EQ(Count("DefeatWindow"), 0);
        ASSERT_TRUE(answer);
        answer(2);
        StepSeconds(0.1);
        EXPECT_EQ(s->GetHp(), 10);
        EXPECT_EQ(s->reviveCount, c.count + 1);
        EXPECT_EQ(Count("DefeatWindow"), 0);
    }
}

TEST_F(ReviveTest, TheAnswersReviveOrDefeat) {
    struct Case {
        const char* what;
        int answer;
        bool rewarded;  // a video's reward (answer 1)
        bool revived;
    } cases[] = {
        {"video watched to its reward", 1, true, true},
        {"video cut short", 1, false, false},
        {"diamonds", 2, false, true},
        {"closed", 0, false, false},
        {"an answer the battle does not know", 5, false, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        offered.clear();
        VideoEnds(c.rewarded);
        StageManager* s = Dying();
        ASSERT_NE(s, nullptr) << c.what;
        s->SetHp(1);
        s->SetHpChange(-1);
        StepSeconds(1.1);
        ASSERT_TRUE(answer) << c.what;
        answer(c.answer);
        StepSeconds(0.1);
        const bool video = c.answer == 1;
        EXPECT_EQ(side->CountOf("ShowVideoAd"), video ? 1 : 0) << c.what;
        EXPECT_EQ(Global::inAD, video) << c.what;
        StepSeconds(2.2);
        EXPECT_EQ(Count("ReviveOfferClose"), video ? 1 : 0) << c.what;
        EXPECT_EQ(Count("PointADButtonClick 复活"), video ? 1 : 0) << c.what;
        EXPECT_EQ(Count("OnAdjustADClick"), video ? 1 : 0) << c.what;
        StepSeconds(1.2);
        EXPECT_EQ(s->GetHp(), c.revived ? 10 : 0) << c.what;
        EXPECT_EQ(s->reviveCount, c.revived ? 1 : 0) << c.what;
        EXPECT_EQ(s->isResurgenced, c.revived) << c.what;
        EXPECT_EQ(Count("PointRevive Normal"), c.revived ? 1 : 0) << c.what;
        EXPECT_EQ(s->SettledEnd(),
                  c.revived ? StageManager::BattleEnd::None : StageManager::BattleEnd::Defeat)
            << c.what;
        EXPECT_EQ(Count("DefeatWindow"), c.revived ? 0 : 1) << c.what;
        EXPECT_EQ(Defeats(), c.revived ? 0 : 1) << c.what;
        EXPECT_EQ(Paused(), !c.revived) << c.what;
        if (c.revived) {
            EXPECT_EQ(calls.back(), "Input on") << c.what;
        }
    }
}

TEST_F(ReviveTest, WithoutAnOfferWindowTheOfferIsRefusedAndLogged) {
    side->Respond("HasVideo", "OnHasVideoResult", "True");
    StageManager* s = Battle();
    s->steps.ReviveOffer.Clear();
    s->SetHp(1);
    s->SetHpChange(-1);
    StepSeconds(2.2);
    EXPECT_TRUE(log.Contains("The revive offer has no window"));
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(Count("DefeatWindow"), 1);
}

TEST_F(ReviveTest, TheProtectionLastsElevenSecondsOfRealTimeAlsoWhilePaused) {
    struct Case {
        const char* what;
        bool pausedByPlayer;
    } cases[] = {{"running", false}, {"paused by the player", true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        offered.clear();
        StageManager* s = Dying();
        ASSERT_NE(s, nullptr);
        s->SetHp(1);
        s->SetHpChange(-1);
        StepSeconds(1.1);
        answer(2);
        Step(1);
        ASSERT_EQ(s->GetHp(), 10) << c.what;
        if (c.pausedByPlayer) QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
        EXPECT_EQ(Paused(), c.pausedByPlayer) << c.what;
        StepSeconds(10.8);
        EXPECT_TRUE(s->hpProtect) << c.what;
        s->SetHpChange(-3);
        EXPECT_EQ(s->GetHp(), 10) << c.what << ": a loss under protection";
        StepSeconds(0.3);
        EXPECT_FALSE(s->hpProtect) << c.what;
        s->SetHpChange(-3);
        EXPECT_EQ(s->GetHp(), 7) << c.what << ": a loss after the protection";
    }
}

TEST_F(ReviveTest, ASecondDeathOffersAgainWithTheCountAndTheLimitEndsTheOffers) {
    StageManager* s = Dying();
    s->SetHp(1);
    s->SetHpChange(-1);
    StepSeconds(1.1);
    answer(2);
    StepSeconds(11.5);
    s->SetHpChange(-10);
    StepSeconds(1.1);
    EXPECT_EQ(offered, (std::vector<int>{0, 1}));
    answer(2);
    StepSeconds(11.5);
    EXPECT_EQ(s->reviveCount, 2);
    // At the limit: the defeat at once, no offer.
    s->reviveCount = Global::GetGlobalConfig()->reviveLimt;
    s->SetHpChange(-10);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    StepSeconds(1.1);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(Count("DefeatWindow"), 1);
}

TEST_F(ReviveTest, TheRevivesFreePropCastAndTheChallengeReport) {
    Global::SetIsChallenge(true);
    StageManager* s = Dying();
    // A golden apple without its apple: its cast is refused, which shows that it was asked for.
    lf::GameObject* holder = lf::GameObject::Create("Props");
    s->ItemSkill03_ = holder->AddComponent<ItemSkill03>();
    s->SetHp(1);
    s->SetHpChange(-1);
    StepSeconds(1.1);
    const int refusals = log.Count("嘟嘟嘟");
    answer(2);
    Step(1);
    EXPECT_EQ(log.Count("嘟嘟嘟"), refusals + 1);
    EXPECT_EQ(Count("PointRevive Challenge"), 1);
}

TEST_F(ReviveTest, AVideoThatCannotStartLeavesNoEarlierResultBehind) {
    // Without the phone's store side every video counts as ready, but none plays: an earlier video's
    // reward must not revive.
    Global::noSDK = true;
    Global::ADResult = 1;
    StageManager* s = Dying(false);
    s->SetHp(1);
    s->SetHpChange(-1);
    StepSeconds(1.1);
    ASSERT_TRUE(answer);
    answer(1);
    StepSeconds(1.2);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(s->GetHp(), 0);
    EXPECT_EQ(Count("DefeatWindow"), 1);
}

TEST_F(ReviveTest, AWaveEndingWhileTheReviveIsOfferedGoesOnAfterTheRevive) {
    struct Case {
        const char* what;
        int waves;
        int answer;
    } cases[] = {{"a wave before the last, revived", 2, 2},
                 {"the last wave, revived", 1, 2},
                 {"the last wave, refused", 1, 0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        roundsStarted = 0;
        SetWaves(c.waves);
        StageManager* s = Dying();
        ASSERT_NE(s, nullptr);
        s->SetHp(1);
        s->SetHpChange(-1);
        roundEnd();
        StepSeconds(1.1);
        EXPECT_EQ(s->round, 1) << c.what << ": nothing moves while the offer waits";
        answer(c.answer);
        StepSeconds(2);
        const bool revived = c.answer == 2;
        EXPECT_EQ(s->round, revived ? 2 : 1) << c.what;
        EXPECT_EQ(roundsStarted, revived && c.waves == 2 ? 2 : 1) << c.what;
        EXPECT_EQ(Count("VictoryWindow"), revived && c.waves == 1 ? 1 : 0) << c.what;
        EXPECT_EQ(Count("DefeatWindow"), revived ? 0 : 1) << c.what;
        EXPECT_EQ(InputOn(), revived && c.waves == 2) << c.what << ": a victory leaves the board input off";
    }
}

}  // namespace
}  // namespace lf::test
