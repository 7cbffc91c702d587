/*
 * Steps an engine fixture frame by frame and checks when countdown callbacks fire, how much time
 * they report and how ids are handed out and dropped. Each test fetches the component through
 * Instance(), starts timers whose lambdas record into locals, then advances the clock with
 * Step(frames, dt) before checking. Several expectations name exact ids, so they rely on the id
 * counter starting afresh in each test.
 */
#include "foundation/events/TimerComponent.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using TimerComponentTest = lf::test::EngineTest;

struct Call {
    double realTime;
    double seconds;
};

TEST_F(TimerComponentTest, ThreeSecondsWhilePausedCallBackOnRealTime) {
    TimerComponent* timers = TimerComponent::Instance();
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->GetGameObject().Name(), "TimerComponent");
    EXPECT_EQ(TimerComponent::Instance(), timers);
    // A zero scale freezes game time, so the countdown can only advance if it reads the unscaled
    // clock.
    SetTimeScale(0);
    std::vector<Call> calls;
    constexpr double dt = 0.25;  // exact in binary: the boundaries fall on frames
    const int id = timers->CreateCountDownTimer(lf::TimeSpan(0, 0, 3), [&](lf::TimeSpan left) {
        calls.push_back({lf::Time::UnscaledTimeAsDouble(), left.TotalSeconds()});
    });
    EXPECT_EQ(id, 1);
    ASSERT_EQ(calls.size(), 1u);  // the first call at once
    EXPECT_EQ(calls[0].seconds, 3);
    Step(3, dt);  // 0.75 s
    EXPECT_EQ(calls.size(), 1u);
    Step(1, dt);  // 1.00 s
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].seconds, 2);
    // Eleven frames have now run, 11 * 0.25 = 2.75 s, so the 2 s boundary adds one call and the 3
    // s one is still a frame away.
    Step(7, dt);  // 2.75 s
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(timers->corDict.contains(id));
    Step(1, dt);  // 3.00 s: the last call, with 0 left, drops the id
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].seconds, 1);
    EXPECT_EQ(calls[3].seconds, 0);
    EXPECT_DOUBLE_EQ(calls[3].realTime, 3.0);
    EXPECT_EQ(lf::Time::TimeAsDouble(), 0);  // no game time passed
    EXPECT_FALSE(timers->corDict.contains(id));
    Step(20, dt);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TimerComponentTest, FractionalLengthsEndWithTheirFraction) {
    TimerComponent* timers = TimerComponent::Instance();
    struct Case {
        double length;
        std::vector<double> seconds;
    } cases[] = {{3.5, {3.5, 2.5, 1.5, 0.5}}, {0.4, {0.4}}, {1, {1, 0}}, {0, {0}}};
    for (const Case& c : cases) {
        std::vector<double> got;
        const int id =
            timers->CreateCountDownTimer(lf::TimeSpan::FromSeconds(c.length),
                                         [&](lf::TimeSpan left) { got.push_back(left.TotalSeconds()); });
        // Twenty frames make 5 s, longer than the longest case, so each timer has finished before
        // its results are compared.
        Step(20, 0.25);
        EXPECT_EQ(got, c.seconds) << c.length;
        EXPECT_FALSE(timers->corDict.contains(id)) << c.length;
    }
    // Four cases took one id each; a finished timer does not give its id back.
    EXPECT_EQ(timers->corID, 4);
}

TEST_F(TimerComponentTest, StopsAndIds) {
    TimerComponent* timers = TimerComponent::Instance();
    int calls = 0;
    const int a = timers->CreateCountDownTimer(lf::TimeSpan(0, 0, 10), [&](lf::TimeSpan) { ++calls; });
    const int b = timers->CreateCountDownTimer(lf::TimeSpan(0, 0, 10), [&](lf::TimeSpan) { ++calls; });
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(timers->StopCountDown(a));
    EXPECT_TRUE(timers->StopCountDown(a));  // the stopped entry stays
    Step(4, 0.25);
    EXPECT_EQ(calls, 3);  // a: once at the start; b: at the start and at 1 s
    EXPECT_FALSE(timers->StopCountDown(99));
    EXPECT_EQ(log.Count("将要移除的计时器不存在"), 1);

    timers->StopAllCountDown();
    EXPECT_EQ(log.Count("请谨慎使用", lf::LogType::Error), 1);
    // Two more seconds would bring b two more calls, at 2 s and 3 s, had it survived.
    Step(8, 0.25);
    EXPECT_EQ(calls, 3);
    // The id is 1 again because stopping everything also resets the counter. A null callback is
    // accepted, even though the first call is due at creation.
    EXPECT_EQ(timers->CreateCountDownTimer(lf::TimeSpan(0, 0, 1), nullptr), 1);
}

TEST_F(TimerComponentTest, CountdownsEndWithTheirScene) {
    lf::SceneManager::Register("Menu", nullptr);
    int calls = 0;
    TimerComponent::Instance()->CreateCountDownTimer(lf::TimeSpan(0, 0, 5), [&](lf::TimeSpan) { ++calls; });
    // A Ref can be tested after its object is destroyed, which a raw pointer could not.
    lf::Ref<TimerComponent> old(TimerComponent::Instance());
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("Menu"));
    Step(10, 0.25);
    // The one call is the immediate one; the 2.5 s stepped here would have added two more.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(old);
    TimerComponent* fresh = TimerComponent::Instance();
    EXPECT_EQ(fresh->CreateCountDownTimer(lf::TimeSpan(0, 0, 1), nullptr), 1);
}

}  // namespace
