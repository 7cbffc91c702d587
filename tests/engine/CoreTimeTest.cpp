/*
 * Drives the engine clock by hand and checks what hangs on it: frame deltas, fixed steps, invokes
 * and delayed destruction, with seeded random numbers tested alongside. Step runs a number of
 * frames, sometimes of a given real length, and the tests then compare what Time or a small
 * component recorded. Game time is the real delta, capped and then scaled, so a scale of 0 halts
 * fixed steps and invokes while frames go on counting.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using CoreTimeTest = test::EngineTest;

TEST_F(CoreTimeTest, GameDeltaIsClampedRealDeltaTimesScale) {
    struct Case {
        double real;
        float scale;
        float game;
    } cases[] = {{0.02, 1, 0.02f}, {0.02, 2, 0.04f}, {0.02, 0, 0}, {1.0, 1, 1.0f / 3}, {1.0, 3, 1.0f}};
    // The cap of 1/3 s comes before the scale: one real second at scale 3 gives 1/3 x 3 = 1.0. The
    // unscaled delta stays uncapped. There is no Reset between cases, so the totals below cover
    // all five frames: 3 x 0.02 + 2 x 1.0 = 2.06 real seconds.
    for (const Case& c : cases) {
        SetTimeScale(c.scale);
        Step(1, c.real);
        EXPECT_NEAR(Time::DeltaTime(), c.game, 1e-6) << c.real << " x " << c.scale;
        EXPECT_NEAR(Time::UnscaledDeltaTime(), c.real, 1e-6);
    }
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_NEAR(Time::UnscaledTimeAsDouble(), 2.06, 1e-9);
    EXPECT_NEAR(Time::TimeAsDouble(), 0.02 + 0.04 + 0 + 1.0 / 3 + 1.0, 1e-6);
}

TEST_F(CoreTimeTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    struct Case {
        float scale;
        double dt;
        int frames;
        int steps;
    } cases[] = {{1, 0.02, 10, 10}, {1, 0.01, 10, 5}, {2, 0.02, 10, 20}, {0, 0.02, 10, 0}, {1, 0.05, 2, 5}};
    // One step falls due per 0.02 s of game time, and the remainder carries over: the first frame
    // of 0.05 s gives 2 steps and leaves 0.01, the second makes 0.06 and gives 3.
    for (const Case& c : cases) {
        Engine::Reset();
        auto* counter = GameObject::Create("c")->AddComponent<Counter>();
        SetTimeScale(c.scale);
        Step(c.frames, c.dt);
        EXPECT_EQ(counter->steps, c.steps) << c.scale << " " << c.dt;
    }
}

TEST_F(CoreTimeTest, RandomRangesAndSeeds) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 100));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 100), first[i]);

    EXPECT_EQ(Random::Range(5, 5), 5);
    // An upside-down range gives its first bound.
    EXPECT_EQ(Random::Range(5, 3), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // An int range leaves out its upper bound, so 2 is the highest value here; a float range
        // may return its upper bound.
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawLow |= v == -2;
        sawHigh |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

struct Invoker : Component {
    std::vector<std::string> calls;
};

TEST_F(CoreTimeTest, InvokesRunOnGameTimeAndCancel) {
    auto* inv = GameObject::Create("inv")->AddComponent<Invoker>();
    inv->Invoke("Once", 0.1f, [inv] { inv->calls.push_back("once@" + std::to_string(Time::FrameCount())); });
    inv->InvokeRepeating("Tick", 0.0f, 0.2f,
                         [inv] { inv->calls.push_back("tick@" + std::to_string(Time::FrameCount())); });
    EXPECT_TRUE(inv->IsInvoking("Tick"));
    Step(4);
    EXPECT_EQ(inv->calls, (std::vector<std::string>{"tick@1"}));
    Step(1);
    EXPECT_EQ(inv->calls.back(), "once@5");
    SetTimeScale(0);
    Step(20);
    EXPECT_EQ(inv->calls.size(), 2u);
    SetTimeScale(1);
    // Paused frames count too: 5 + 20 + 5 = 30. The second tick is due at game time 0.2, measured
    // from the first due time of 0; measured from the first call at 0.02 it would land on frame
    // 31.
    Step(5);
    EXPECT_EQ(inv->calls.back(), "tick@30");
    inv->CancelInvoke("Tick");
    EXPECT_FALSE(inv->IsInvoking("Tick"));
    Step(20);
    EXPECT_EQ(inv->calls.size(), 3u);
}

TEST_F(CoreTimeTest, InvokesEndWithTheirComponent) {
    auto* inv = GameObject::Create("inv")->AddComponent<Invoker>();
    int calls = 0;
    inv->InvokeRepeating("Tick", 0.02f, 0.02f, [&calls] { ++calls; });
    Step(2);
    int before = calls;
    Destroy(&inv->GetGameObject());
    Step(5);
    EXPECT_EQ(calls, before + 1);  // the frame of the Destroy still ran it
}

TEST_F(CoreTimeTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("temp");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    // Four frames of 0.02 s reach 0.08 s, short of the delay; the fifth reaches 0.1 s and the Ref
    // turns false without being reset.
    Step(4);
    EXPECT_TRUE(ref);
    Step(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace lf
