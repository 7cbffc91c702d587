/*
 * Follows a rewarded video from request to result, mostly against scripted native answers.
 * ShowRewardAd raises Global::inAD and sets Global::ADResult to -1; OnVideoCompleted later lowers
 * inAD and leaves 1 if a reward callback came before it, otherwise 0. Callers poll inAD and read
 * ADResult only once it has fallen, so the tests check the two together. Delays run on real time
 * and are bracketed by one step just short of the moment and one just past it.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/routine/Routine.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

// A placement as the screens use one: asks for the video, waits while it plays, then reads the result.
class Placement : public Component {
  public:
    // Lies outside the -1, 0 and 1 that ADResult takes in these tests, so a routine still waiting
    // can be told from one that has read a result.
    int result = -2;  // not finished
    int waitedFrames = 0;
    void Watch() { StartCoroutine(Run()); }

  private:
    // Relies on ShowRewardAd raising inAD before it returns. If the flag rose a frame later, the
    // loop would be skipped and the -1 of a running video taken as the result.
    Routine Run() {
        SDKInterface::Instance()->ShowRewardAd();
        while (Global::inAD) {
            ++waitedFrames;
            co_await NextFrame{};
        }
        result = Global::ADResult;
    }
};

class RewardedVideoTest : public BridgeTest {
  protected:
    // The video ends `delay` seconds of real time after it was asked for, with these callbacks.
    void VideoAnswers(Callbacks callbacks, double delay = 1.5) {
        // The list is captured by value because the lambda runs after this function has returned.
        // A later call replaces the answer for the videos that follow.
        side->Respond(
            "ShowVideoAd", [callbacks](const std::optional<std::string>&) { return callbacks; }, delay);
    }
};

TEST_F(RewardedVideoTest, RewardedVideoPublishesOneAfterItEnds) {
    VideoAnswers({{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}});
    SetTimeScale(0);  // a battle paused behind the video: the answer still comes
    Bridge()->ShowRewardAd();
    EXPECT_TRUE(Global::inAD);
    EXPECT_EQ(Global::ADResult, -1);
    EXPECT_EQ(LastArgument("ShowVideoAd"), std::optional<std::optional<std::string>>(std::string("main")));
    // 1.48 s is short of the 1.5 s delay, and the next 0.04 s reach 1.52 s, so the end must fall
    // between the two checks.
    StepSeconds(1.48);
    EXPECT_TRUE(Global::inAD);
    EXPECT_EQ(side->CountOf("HasVideo"), 0);
    StepSeconds(0.04);
    EXPECT_FALSE(Global::inAD);
    EXPECT_EQ(Global::ADResult, 1);
    // The ready flag is dropped and asked for again.
    EXPECT_EQ(side->CountOf("HasVideo"), 1);
    // No answer to HasVideo is scripted here, so the dropped flag stays down after the new
    // request.
    EXPECT_FALSE(Bridge()->HasVideoAD());
}

TEST_F(RewardedVideoTest, VideoClosedWithoutRewardPublishesZero) {
    VideoAnswers({{"OnVideoCompleted", ""}});
    Bridge()->ShowRewardAd();
    StepSeconds(1.6);
    EXPECT_FALSE(Global::inAD);
    EXPECT_EQ(Global::ADResult, 0);
}

// The reward mark must not outlive its video: the second one sends only its completion and has to
// end with 0, not the 1 left by the first.
TEST_F(RewardedVideoTest, RewardOfAnEarlierVideoDoesNotCount) {
    VideoAnswers({{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}});
    Bridge()->ShowRewardAd();
    StepSeconds(1.6);
    ASSERT_EQ(Global::ADResult, 1);
    VideoAnswers({{"OnVideoCompleted", ""}});
    Bridge()->ShowRewardAd();
    EXPECT_EQ(Global::ADResult, -1);
    StepSeconds(1.6);
    EXPECT_EQ(Global::ADResult, 0);
}

// The first completion settles the result and asks for the next video. The second finds none
// playing, so it only leaves a log line: one HasVideo call, not two.
TEST_F(RewardedVideoTest, VideoAnsweredTwiceEndsOnceWithTheFirstResult) {
    VideoAnswers({{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}, {"OnVideoCompleted", ""}});
    Bridge()->ShowRewardAd();
    StepSeconds(1.6);
    EXPECT_FALSE(Global::inAD);
    EXPECT_EQ(Global::ADResult, 1);
    EXPECT_EQ(side->CountOf("HasVideo"), 1);
    EXPECT_EQ(log.Count("OnVideoCompleted with no video playing"), 1);
    EXPECT_EQ(log.Count("广告播放完毕"), 1);
}

// No answer is scripted, so the first video is still playing three frames later when the second
// request comes.
TEST_F(RewardedVideoTest, SecondRequestWhilePlayingIsIgnored) {
    Bridge()->ShowRewardAd();
    Step(3);
    Bridge()->ShowRewardAd();
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
    EXPECT_TRUE(Global::inAD);
}

// The wait has no timeout: even after ten minutes only a callback could lower inAD, and the
// placement has read nothing.
TEST_F(RewardedVideoTest, UnansweredVideoKeepsTheCallerWaiting) {
    auto* placement = GameObject::Create("Button")->AddComponent<Placement>();
    placement->Watch();
    StepSeconds(600);
    EXPECT_TRUE(Global::inAD);
    EXPECT_EQ(placement->result, -2);
}

TEST_F(RewardedVideoTest, MusicResumesAfterTheVideoOnlyWhenMusicIsOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        log.Clear();
        SaveData::useBGM = music;
        VideoAnswers({{"OnVideoCompleted", ""}}, 0);
        Bridge()->ShowRewardAd();
        Step(2);
        ASSERT_FALSE(Global::inAD);
        // The test has no music source, so this log line is the trace of an attempt to resume.
        EXPECT_EQ(log.Count("BGMAudioSource is null"), music ? 1 : 0);
    }
}

TEST_F(RewardedVideoTest, NoStoreModeReportsReadyButShowsNothing) {
    Global::noSDK = true;
    EXPECT_TRUE(Bridge()->HasVideoAD());
    // inAD stays down, so a caller that waits on it goes on at once and reads -1, which is neither
    // a reward nor a refusal.
    Bridge()->ShowRewardAd();
    EXPECT_FALSE(Global::inAD);
    EXPECT_EQ(Global::ADResult, -1);
    Bridge()->CheckSDKIsHasAD();
    EXPECT_TRUE(side->Calls().empty());
}

TEST_F(RewardedVideoTest, ReadyAnswersReadAsBooleansAnythingElseIsFalse) {
    const struct {
        const char* text;
        bool ready;
    } cases[] = {{"True", true}, {"true", true}, {"  TRUE \n", true}, {"False", false},
                 {"", false},    {"yes", false}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Both flags are raised first, so a false result proves that the text lowered them and is
        // not just their starting value.
        Send("OnHasVideoResult", "True");
        Send("HasInterstitialADResult", "True");
        Step();
        Send("OnHasVideoResult", c.text);
        Send("HasInterstitialADResult", c.text);
        Step();
        EXPECT_EQ(Bridge()->HasVideoAD(), c.ready);
        EXPECT_EQ(Bridge()->HasInterstitialAD(), c.ready);
    }
}

TEST_F(RewardedVideoTest, InterstitialAsksAndShowsByPageNumberAndShowClearsTheFlag) {
    side->Respond("HasInterstitial", "HasInterstitialADResult", "True");
    Bridge()->CheckInterstitialAD(InterstitialToken::success);
    EXPECT_EQ(LastArgument("HasInterstitial"), std::optional<std::optional<std::string>>(std::string("1")));
    // The answer is delivered with the next frame, so the flag is still down straight after the
    // request.
    EXPECT_FALSE(Bridge()->HasInterstitialAD());
    Step();
    EXPECT_TRUE(Bridge()->HasInterstitialAD());
    // Asked for with page 1 but shown with page 2: there is one readiness flag for both pages, and
    // showing either clears it.
    Bridge()->ShowInterstitialAD(InterstitialToken::failed);
    EXPECT_EQ(LastArgument("ShowInterstitial"), std::optional<std::optional<std::string>>(std::string("2")));
    EXPECT_FALSE(Bridge()->HasInterstitialAD());  // with no answer about the show
    EXPECT_FALSE(Global::inAD);
}

// The game-level flow against the desktop side: ready, then the video pays after its real-time delay.
TEST_F(RewardedVideoTest, DesktopSidePaysTheVideoAfterItsRealTimeDelay) {
    TempDir dir;
    // Takes the place of the scripted side, so from here the test looks at flags and results, not
    // at recorded calls.
    Native::Install(std::make_unique<DesktopNativeSide>(dir.Str()));
    Bridge()->CheckSDKIsHasAD();
    Step();
    ASSERT_TRUE(Bridge()->HasVideoAD());
    auto* placement = GameObject::Create("Button")->AddComponent<Placement>();
    SetTimeScale(0);
    placement->Watch();
    StepSeconds(1.46);
    EXPECT_EQ(placement->result, -2);
    EXPECT_TRUE(Global::inAD);
    StepSeconds(0.06);
    EXPECT_EQ(placement->result, 1);
    EXPECT_EQ(Global::ADResult, 1);
    Step();  // the renewed readiness answer
    EXPECT_TRUE(Bridge()->HasVideoAD());
}

}  // namespace
}  // namespace lf::test
