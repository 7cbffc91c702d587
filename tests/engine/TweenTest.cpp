/*
 * Steps the engine in fixed frames and checks where each tween has brought its target, usually
 * with a linear ease so that the expected value is plain arithmetic. A tween is built through
 * Tweens, moves on only when Step runs frames, and reports back through callbacks, its handle or
 * the target itself. The tests cover game and real time, sequences, loops, kills, destroyed
 * targets and waiting routines, then the easing functions and key curves alone. Loops over cases
 * reset the engine first and build their objects afterwards, so no case uses an object of the one
 * before.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

class TweenTest : public test::EngineTest {
  protected:
    // The transform belongs to the new object, so the pointer is good only while that object
    // lives. Tests keep the pointer and do not look the object up by its name, which several of
    // them share.
    Transform* Thing() { return &GameObject::Create("thing")->GetTransform(); }
    float X(Transform* t) { return t->Position().x; }
};

TEST_F(TweenTest, EndsOnTheFirstFrameAtOrPastItsDuration) {
    Transform* t = Thing();
    bool done = false;
    Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Step(9, 0.1);  // made between frames: the next frame counts
    EXPECT_NEAR(X(t), 9, 1e-4);
    EXPECT_FALSE(done);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(X(t), 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenMadeInAFrameCountsFromTheNextOne) {
    struct Maker : Component {
        void Update() override {
            if (!made) Tweens::MoveX(&GetTransform(), 10, 1).SetEase(Ease::Linear);
            made = true;
        }
        // Without this flag every Update would start another move on the same transform.
        bool made = false;
    };
    GameObject::Create("maker")->AddComponent<Maker>();
    Transform* t = &GameObject::Find("maker")->GetTransform();
    Step(1, 0.1);  // made in the first Update, before the tweens run: this frame does not count
    EXPECT_FLOAT_EQ(X(t), 0);
    Step(1, 0.1);
    EXPECT_NEAR(X(t), 1, 1e-4);
}

TEST_F(TweenTest, GameTimeAndRealTimeUnderPauseAndSpeed) {
    struct Case {
        const char* name;
        bool unscaled;
        float scale;
        float expected;  // x after 5 frames of 0.1 s
    };
    // The expected x is 10 times the elapsed seconds on the chosen clock. At double speed 5 frames
    // of 0.1 s make 1 s of game time, so x is 10, while the real-time tween has seen 0.5 s and
    // stands at 5.
    const Case cases[] = {
        {"game time, paused", false, 0, 0},           {"real time, paused", true, 0, 5},
        {"game time, double speed", false, 2, 10},    {"real time, double speed", true, 2, 5},
        {"game time, half speed", false, 0.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* t = Thing();
        SetTimeScale(c.scale);
        Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetUpdate(c.unscaled);
        Step(5, 0.1);
        EXPECT_NEAR(X(t), c.expected, 1e-4);
    }
}

TEST_F(TweenTest, SequenceRunsItsItemsAndCallbacksInTimeOrder) {
    Transform* a = Thing();
    Transform* b = Thing();
    std::vector<std::string> order;
    // Each callback holds its own copy of the label but only a reference to the vector, which
    // therefore has to outlive the sequence.
    auto note = [&order](std::string s) { return [&order, s] { order.push_back(s); }; };
    // The timeline is: a moves from 0 to 0.5 s, b moves from 0.5 to 1 s, and the joined scale
    // starts along with b and ends at 0.75 s. The interval then pushes "end" to 1.5 s.
    // InsertCallback takes an absolute time, so "quarter" fires at 0.25 s although it is added
    // after a's move.
    Tweens::NewSequence()
        .Append(Tweens::MoveX(a, 1, 0.5f).OnComplete(note("a done")))
        .AppendCallback(note("after a"))
        .InsertCallback(0.25f, note("quarter"))
        .Append(Tweens::MoveX(b, 1, 0.5f).OnComplete(note("b done")))
        .Join(Tweens::ScaleX(b, 2, 0.25f).OnComplete(note("b scaled")))
        .AppendInterval(0.5f)
        .AppendCallback(note("end"))
        .SetUpdate(true)
        .OnComplete(note("sequence done"));
    // At 0.3 s only the callback at 0.25 s is due.
    Step(3, 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"quarter"}));
    Step(1, 3);  // one long frame of real time plays the rest in order
    EXPECT_EQ(order, (std::vector<std::string>{"quarter", "a done", "after a", "b scaled", "b done", "end",
                                               "sequence done"}));
    EXPECT_FLOAT_EQ(X(b), 1);
}

TEST_F(TweenTest, SequenceOnRealTimeRunsWhilePaused) {
    Transform* t = Thing();
    bool called = false;
    SetTimeScale(0);
    Tweens::NewSequence().AppendInterval(0.3f).AppendCallback([&] { called = true; }).SetUpdate(true);
    // Two frames make 0.2 s, short of the 0.3 s interval; the third frame reaches it.
    Step(2, 0.1);
    EXPECT_FALSE(called);
    Step(1, 0.1);
    EXPECT_TRUE(called);
    (void)t;
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    struct Case {
        const char* name;
        bool complete;
        bool byTarget;
        float x;
        std::vector<std::string> calls;
    };
    // The kill comes at half time, with x at 5. A completing kill first jumps to the end value and
    // calls OnComplete before OnKill; a plain kill leaves x where it is and calls OnKill alone.
    const Case cases[] = {
        {"by handle", false, false, 5, {"kill"}},
        {"by handle, completing", true, false, 10, {"complete", "kill"}},
        {"by target", false, true, 5, {"kill"}},
        {"by target, completing", true, true, 10, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* t = Thing();
        std::vector<std::string> calls;
        TweenHandle h = Tweens::MoveX(t, 10, 1)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
        Step(5, 0.1);
        // Killing by target returns how many tweens it stopped, here the single move.
        if (c.byTarget)
            EXPECT_EQ(Tweens::Kill(t, c.complete), 1);
        else
            h.Kill(c.complete);
        EXPECT_NEAR(X(t), c.x, 1e-4);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(h.IsActive());
        // More frames show that the dead tween no longer writes to the transform.
        Step(5, 0.1);
        EXPECT_NEAR(X(t), c.x, 1e-4);
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        float at[4];  // x after 0.5, 0.8, 1.5 and 2.0 s
    };
    // Both types look alike for the first three samples: at 1.5 s the restarted loop is half way
    // up and the yoyo half way down, so each reads 5. Only the end tells them apart, 10 against 0.
    const Case cases[] = {{LoopType::Restart, {5, 8, 5, 10}}, {LoopType::Yoyo, {5, 8, 5, 0}}};
    // Frames to run before each sample. The running totals are 5, 8, 15 and 20 frames of 0.1 s,
    // which gives the times listed in Case.
    const int frames[4] = {5, 3, 7, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        Engine::Reset();
        Transform* t = Thing();
        int steps = 0;
        bool done = false;
        Tweens::MoveX(t, 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { done = true; });
        for (int i = 0; i < 4; ++i) {
            Step(frames[i], 0.1);
            EXPECT_NEAR(X(t), c.at[i], 1e-3) << "step " << i;
        }
        // The last loop counts as a step too, so two loops give two calls besides the one
        // OnComplete.
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    Transform* t = Thing();
    bool done = false;
    TweenHandle h = Tweens::MoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    Step(100, 0.1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(h.IsActive());
    // 100 frames of 0.1 s are 10 s, or 20 loops of 0.5 s. Each direction of the yoyo counts as a
    // loop.
    EXPECT_EQ(h.CompletedLoops(), 20);
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    GameObject* go = GameObject::Create("thing");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    int calls = 0;
    TweenHandle h = Tweens::FadeTo(sprite, 0, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Step(3, 0.1);
    DestroyImmediate(go);
    // The handle is dead as soon as the target is, before another frame runs. Neither callback
    // fires, so code that must run at the end cannot rely on OnKill when the target may be
    // destroyed.
    EXPECT_FALSE(h.IsActive());
    Step(20, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TweenTest, DelayCountupAndRelativeMoves) {
    Transform* t = Thing();
    t->SetPosition({2, 0, 0});
    std::vector<int> counted;
    Tweens::Count(0, 100, 1, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens::MoveX(t, 3, 1).SetRelative().SetEase(Ease::Linear);
    Step(1, 0.25);
    EXPECT_TRUE(counted.empty());  // still in its delay
    // The count now stands at 0.5 s and then 0.75 s. The first frame ends the delay and reports 0,
    // the second is a quarter of the way and reports 25.
    Step(2, 0.25);
    EXPECT_EQ(counted, (std::vector<int>{0, 25}));
    Step(3, 0.25);
    EXPECT_EQ(counted.back(), 100);
    // A relative move adds to the start: 2 + 3 = 5.
    EXPECT_FLOAT_EQ(X(t), 5);
}

TEST_F(TweenTest, ARoutineWaitsForATween) {
    struct Waiter : Component {
        bool resumed = false;
        // The handle is taken by value, so the suspended routine keeps its own copy.
        Routine Run(TweenHandle h) {
            co_await h.WaitForCompletion();
            resumed = true;
        }
    };
    Transform* t = Thing();
    auto* w = t->GetGameObject().AddComponent<Waiter>();
    TweenHandle h = Tweens::Scale(t, 2.0f, 0.5f);
    w->StartCoroutine(w->Run(h));
    // Four frames make 0.4 s of the 0.5 s tween; the fifth finishes it and resumes the routine
    // within the same frame.
    Step(4, 0.1);
    EXPECT_FALSE(w->resumed);
    Step(1, 0.1);
    EXPECT_TRUE(w->resumed);  // tweens update before routines resume
    EXPECT_FLOAT_EQ(t->LocalScale().x, 2);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndComesBack) {
    Transform* t = Thing();
    t->SetLocalPosition({1, 1, 0});
    Tweens::ShakePosition(t, 0.5f, 0.3f, 10, 90, false, true);
    bool moved = false;
    // 25 frames of 0.02 s add up to the full 0.5 s, so the last pass lands on the end of the shake
    // and the exact comparison below holds.
    for (int i = 0; i < 25; ++i) {
        Step(1, 0.02);
        Vector3 d = t->LocalPosition() - Vector3{1, 1, 0};
        EXPECT_LE(std::fabs(d.x), 0.3f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 0.3f + 1e-4f);
        // Guards against a shake that passes the bounds checks by never moving.
        moved = moved || d.Magnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->LocalPosition(), (Vector3{1, 1, 0}));
}

TEST_F(TweenTest, JumpLandsAndArcsInBetween) {
    Transform* t = Thing();
    Tweens::Jump(t, {4, 0, 0}, 2, 1, 1);
    Step(5, 0.1);
    EXPECT_NEAR(t->Position().y, 2, 1e-3);  // the top of the one arc, half way
    EXPECT_NEAR(t->Position().x, 2, 1e-3);
    Step(5, 0.1);
    EXPECT_EQ(t->Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so the eases have to stay consecutive, with Linear first and
    // InOutBounce last, for the loop to reach each of them.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
    }
    // 0.5 squared is 0.25; the Out form mirrors it, 1 - 0.25 = 0.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);  // backs up first
    EXPECT_EQ(Easing::FromName("InOutSine"), Ease::InOutSine);
    EXPECT_FALSE(Easing::FromName("Wobble"));
}

TEST_F(TweenTest, CurvesFromKeysEaseATween) {
    AnimationCurve linear = AnimationCurve::FromJson(nlohmann::json::parse(R"([[0, 0], [0.5, 1], [1, 0]])"));
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.5f);
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 0);
    AnimationCurve smooth = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]})"));
    EXPECT_NEAR(smooth.Evaluate(1), 0.5f, 1e-6);  // flat tangents: smooth step
    // Time 0.5 is a quarter of the 2 s span: 3 × 0.25² - 2 × 0.25³ = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.15625f, 1e-6);
    Transform* t = Thing();
    Tweens::MoveX(t, 10, 1).SetEase(linear);  // the curve's time span is the tween's
    Step(5, 0.1);
    EXPECT_NEAR(X(t), 10, 1e-3);  // the curve's peak at half time
    // The curve ends at 0, so the finished tween is back at its start and not at 10.
    Step(5, 0.1);
    EXPECT_NEAR(X(t), 0, 1e-3);
    // This is valid JSON of the wrong shape: it yields an empty curve and one log entry, not an
    // exception.
    AnimationCurve bad = AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": 3})"));
    EXPECT_TRUE(bad.Empty());
    EXPECT_EQ(log.Count("AnimationCurve"), 1);
}

}  // namespace
}  // namespace lf
