#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "foundation/startup/Global.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

class LoginTimeTest : public BridgeTest {};

// The answer comes `delay` seconds of real time after the request routine began; the reported time is
// moved back by the whole seconds that passed.
struct DelayCase {
    const char* digits;
    double delay;
    DateTime expected;
};

TEST_F(LoginTimeTest, AnswerIsMovedBackByTheWholeSecondsTheRequestTook) {
    const DelayCase cases[] = {
        {"20241231235958", 3.7, DateTime::FromParts(2024, 12, 31, 23, 59, 55)},
        {"20241231235958", 0.98, DateTime::FromParts(2024, 12, 31, 23, 59, 58)},
        {"20250101000001", 3.7, DateTime::FromParts(2024, 12, 31, 23, 59, 58)},   // back over the new year
        {"20241231235958", 12.5, DateTime::FromParts(2024, 12, 31, 23, 59, 46)},  // after two repeats
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " after " + std::to_string(c.delay));
        TearDown();
        SetUp();
        log.Clear();
        Step();  // the routine begins at 0.02 s, not at the origin
        side->Respond("GetTime", "OnGetLoginTimeCompleted", c.digits, c.delay);
        Bridge()->InitLoginTime();
        // Answers are due on the first request only; later requests would answer later still.
        side->Respond("GetTime", [](const std::optional<std::string>&) {
            return std::vector<std::pair<std::string, std::string>>{};
        });
        StepSeconds(c.delay - 0.04);
        EXPECT_FALSE(Global::LoginTimeIsReady);
        StepSeconds(0.06);
        ASSERT_TRUE(Global::LoginTimeIsReady);
        EXPECT_EQ(Global::LoginTime, c.expected) << Global::LoginTime.ToString();
        EXPECT_FALSE(Bridge()->LoginTimeRequestRunning());
        const int calls = side->CountOf("GetTime");
        StepSeconds(12);
        EXPECT_EQ(side->CountOf("GetTime"), calls);  // the answer stopped the routine
        EXPECT_EQ(log.Count("Succesful : 12/31/2024"), 1);
    }
}

TEST_F(LoginTimeTest, AnswerInTheSameInstantSubtractsNothing) {
    Step(10);
    Bridge()->InitLoginTime();
    Bridge()->OnGetLoginTimeCompleted("20241231235958");
    EXPECT_TRUE(Global::LoginTimeIsReady);
    EXPECT_EQ(Global::LoginTime, DateTime::FromParts(2024, 12, 31, 23, 59, 58));
}

TEST_F(LoginTimeTest, UnansweredRequestRepeatsEveryFiveSecondsOfGameTimeAndNotWhilePaused) {
    Bridge()->InitLoginTime();
    ASSERT_EQ(side->CountOf("GetTime"), 1);
    EXPECT_EQ(LastArgument("GetTime"), std::optional<std::optional<std::string>>(std::string()));
    StepSeconds(4.96);
    EXPECT_EQ(side->CountOf("GetTime"), 1);
    StepSeconds(0.06);
    EXPECT_EQ(side->CountOf("GetTime"), 2);

    SetTimeScale(0);  // paused: real time runs, no request
    StepSeconds(30);
    EXPECT_EQ(side->CountOf("GetTime"), 2);

    SetTimeScale(2);  // double speed: the next one 5 s of game time after the last, 2.5 s of real time
    StepSeconds(2.44);
    EXPECT_EQ(side->CountOf("GetTime"), 2);
    StepSeconds(0.06);
    EXPECT_EQ(side->CountOf("GetTime"), 3);
    EXPECT_FALSE(Global::LoginTimeIsReady);
    EXPECT_TRUE(log.Contains("Try Get TimeNow 0"));
    EXPECT_TRUE(log.Contains("Try Get TimeNow 2"));
    EXPECT_FALSE(log.Contains("Try Get TimeNow 3"));
}

TEST_F(LoginTimeTest, UnreadableAnswerChangesNothingAndTheRoutineGoesOnAsking) {
    side->Respond("GetTime", "OnGetLoginTimeCompleted", "20241231", 0);
    Bridge()->InitLoginTime();
    Step();
    EXPECT_FALSE(Global::LoginTimeIsReady);
    EXPECT_TRUE(Global::LoginTime.IsNever());
    EXPECT_EQ(log.Count("获取时间格式错误 : 20241231", LogType::Error), 1);
    EXPECT_TRUE(Bridge()->LoginTimeRequestRunning());
    StepSeconds(4.94);
    EXPECT_EQ(side->CountOf("GetTime"), 1);
    StepSeconds(0.06);
    EXPECT_EQ(side->CountOf("GetTime"), 2);
}

TEST_F(LoginTimeTest, LaterAnswerReplacesTheTimeAgain) {
    Bridge()->InitLoginTime();
    Bridge()->OnGetLoginTimeCompleted("20240101120000");
    Bridge()->OnGetLoginTimeCompleted("20240102120000");
    EXPECT_EQ(Global::LoginTime, DateTime::FromParts(2024, 1, 2, 12, 0, 0));
}

TEST_F(LoginTimeTest, NoStoreModeUsesTheLocalClockAtOnce) {
    Global::noSDK = true;
    const DateTime before = DateTime::Now();
    Bridge()->InitLoginTime();
    EXPECT_TRUE(Global::LoginTimeIsReady);
    EXPECT_GE(Global::LoginTime, before - TimeSpan::FromSeconds(1));
    EXPECT_LE(Global::LoginTime, DateTime::Now() + TimeSpan::FromSeconds(1));
    StepSeconds(6);
    EXPECT_TRUE(side->Calls().empty());
}

TEST_F(LoginTimeTest, DateTimeNowRunsOnRealTimeFromTheLoginTime) {
    Bridge()->InitLoginTime();
    Bridge()->OnGetLoginTimeCompleted("20241231235958");
    SetTimeScale(0);
    StepSeconds(2.5);  // whole real seconds since start count, pauses do not stop them
    EXPECT_EQ(Global::DateTimeNow(), DateTime::FromParts(2025, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace lf::test
