#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using RoutineTest = test::EngineTest;

class Host : public Component {
  public:
    std::vector<std::string> events;

    Routine Once(std::function<Routine(Host&)> body) { co_await body(*this); }
};

Host* MakeHost(const char* name = "host") {
    return GameObject::Create(name)->AddComponent<Host>();
}

// The frame in which a routine resumes after one wait, counted from the frame after it started.
int FramesUntilResume(Host* host, std::function<Routine(int&)> make, int maxFrames = 400) {
    int resumedAt = -1;
    host->StartCoroutine(make(resumedAt));
    for (int i = 1; i <= maxFrames && resumedAt < 0; ++i)
        Engine::Step(0.02);
    return resumedAt;
}

Routine GameWait(double seconds, int& resumedAt) {
    co_await WaitForSeconds{seconds};
    resumedAt = Time::FrameCount();
}

Routine RealWait(double seconds, int& resumedAt) {
    co_await WaitForSecondsRealtime{seconds};
    resumedAt = Time::FrameCount();
}

TEST_F(RoutineTest, WaitsEndOnTheirClockAtEveryTimeScale) {
    // Frames of 0.02 s real time. A game-time wait of 1 s takes 50 frames at scale 1, 25 at scale 2 and
    // never ends at scale 0; a real-time wait takes 50 frames whatever the scale.
    struct Case {
        float scale;
        bool realTime;
        double seconds;
        int frame;  // -1: not within the test's 400 frames
    } cases[] = {
        {1, false, 1.0, 50}, {2, false, 1.0, 25}, {0, false, 1.0, -1}, {1, true, 1.0, 50},
        {2, true, 1.0, 50},  {0, true, 1.0, 50},  {1, false, 0.1, 5},  {0.5f, false, 0.1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << (c.realTime ? " real " : " game ") << c.seconds);
        Engine::Reset();
        SetTimeScale(c.scale);
        Host* host = MakeHost();
        int got = FramesUntilResume(
            host, [&](int& at) { return c.realTime ? RealWait(c.seconds, at) : GameWait(c.seconds, at); });
        EXPECT_EQ(got, c.frame);
    }
}

TEST_F(RoutineTest, WaitEndsExactlyAtItsBoundaryNotBefore) {
    Host* host = MakeHost();
    int resumedAt = -1;
    host->StartCoroutine(GameWait(0.5, resumedAt));
    Step(24);
    EXPECT_EQ(resumedAt, -1);
    Step(1);
    EXPECT_EQ(resumedAt, 25);
}

TEST_F(RoutineTest, PauseInTheMiddleOfAWait) {
    Host* host = MakeHost();
    int gameAt = -1, realAt = -1;
    host->StartCoroutine(GameWait(1.0, gameAt));
    host->StartCoroutine(RealWait(1.0, realAt));
    Step(25);         // half way
    SetTimeScale(0);  // paused for 40 frames
    Step(40);
    EXPECT_EQ(gameAt, -1);
    EXPECT_EQ(realAt, 50);  // real time ran on
    SetTimeScale(1);
    Step(24);
    EXPECT_EQ(gameAt, -1);
    Step(1);
    EXPECT_EQ(gameAt, 90);
}

TEST_F(RoutineTest, ZeroWaitsAndHoldingPredicatesEndWithoutAFrame) {
    Host* host = MakeHost();
    int reached = 0;
    host->StartCoroutine([](int& r) -> Routine {
        co_await WaitForSeconds{0};
        co_await WaitForSeconds{-1};
        co_await WaitForSecondsRealtime{0};
        co_await WaitUntil{[] { return true; }};
        co_await WaitWhile{[] { return false; }};
        r = 1;
    }(reached));
    EXPECT_EQ(reached, 1);  // all before the first frame
}

TEST_F(RoutineTest, PredicateIsCheckedOnceAFrameAfterUpdate) {
    Host* host = MakeHost();
    int checks = 0;
    bool open = false;
    int resumedAt = -1;
    host->StartCoroutine([](int& checks, bool& open, int& at) -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        at = Time::FrameCount();
    }(checks, open, resumedAt));
    EXPECT_EQ(checks, 1);
    Step(3);
    EXPECT_EQ(checks, 4);
    open = true;
    Step(1);
    EXPECT_EQ(resumedAt, 4);
    EXPECT_EQ(checks, 5);
}

// Made outside the co_await: the compiler destroys a braced wait whose predicate holds a shared value
// twice when it is written inside the co_await.
WaitUntil UntilOpen(std::shared_ptr<int> held, const bool& open) {
    return WaitUntil{[held = std::move(held), &open] { return open; }};
}

TEST_F(RoutineTest, APredicateLetsGoOfWhatItHoldsOnceItsWaitEnds) {
    Host* host = MakeHost();
    auto held = std::make_shared<int>(0);
    bool open = false;
    host->StartCoroutine([](std::shared_ptr<int> held, bool& open) -> Routine {
        co_await UntilOpen(std::move(held), open);
        for (;;)
            co_await NextFrame{};
    }(held, open));
    Step(1);
    EXPECT_EQ(held.use_count(), 2);  // the waiting predicate still holds it
    open = true;
    Step(1);
    EXPECT_EQ(held.use_count(), 1);  // the routine runs on, its ended wait holds nothing
}

Routine Child(std::vector<std::string>& log, int frames) {
    log.push_back("child begins");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    log.push_back("child ends at " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheParent) {
    Host* host = MakeHost();
    std::vector<std::string> log;
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("parent begins");
        co_await Child(log, 2);
        log.push_back("parent goes on at " + std::to_string(Time::FrameCount()));
        co_await Child(log, 0);  // a child that never waits returns at once
        log.push_back("parent ends");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends at 2",
                                             "parent goes on at 2", "child begins", "child ends at 2",
                                             "parent ends"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutinesEnd) {
    Host* host = MakeHost();
    int waited = -1;
    RoutineHandle worker = host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{0.1}; }());
    host->StartCoroutine([](RoutineHandle h, int& at) -> Routine {
        co_await h;
        at = Time::FrameCount();
    }(worker, waited));
    Step(4);
    EXPECT_EQ(waited, -1);
    Step(1);
    EXPECT_EQ(waited, 5);
    EXPECT_FALSE(worker.IsRunning());
}

Routine Counter(int& ticks) {
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}

// The ways a routine's run ends from outside (or, for the component's disabling, does not).
enum class How { Deactivate, Destroy, DestroyImmediate, Handle, StopAll, DisableComponent };

void StopBy(How how, Host* host, const RoutineHandle& h) {
    switch (how) {
        case How::Deactivate:
            host->GetGameObject().SetActive(false);
            break;
        case How::Destroy:
            Destroy(&host->GetGameObject());
            break;
        case How::DestroyImmediate:
            DestroyImmediate(&host->GetGameObject());
            break;
        case How::Handle:
            host->StopCoroutine(h);
            break;
        case How::StopAll:
            host->StopAllCoroutines();
            break;
        case How::DisableComponent:
            host->SetEnabled(false);
            break;
    }
}

TEST_F(RoutineTest, RoutinesStopOnDeactivateDestroyAndHandle) {
    struct Case {
        How how;
        bool keepsRunning;
    } cases[] = {{How::Deactivate, false}, {How::Destroy, false}, {How::DestroyImmediate, false},
                 {How::Handle, false},     {How::StopAll, false}, {How::DisableComponent, true}};
    for (Case c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        Engine::Reset();
        Host* host = MakeHost();
        int ticks = 0;
        RoutineHandle h = host->StartCoroutine(Counter(ticks));
        Step(2);
        ASSERT_EQ(ticks, 2);
        StopBy(c.how, host, h);
        Step(3);
        // Destroy lets the routine run through its last frame; the others stop it at once.
        int expected = c.keepsRunning ? 5 : (c.how == How::Destroy ? 3 : 2);
        EXPECT_EQ(ticks, expected);
        EXPECT_EQ(h.IsRunning(), c.keepsRunning);
    }
}

TEST_F(RoutineTest, ReactivatedObjectDoesNotResumeOldRoutines) {
    Host* host = MakeHost();
    int ticks = 0;
    host->StartCoroutine(Counter(ticks));
    Step(1);
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, StartingOnInactiveObjectIsRefused) {
    Host* host = MakeHost();
    host->GetGameObject().SetActive(false);
    int ticks = 0;
    RoutineHandle h = host->StartCoroutine(Counter(ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.Count("inactive", LogType::Error), 1);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
    Host* host = MakeHost();
    bool after = false;
    host->StartCoroutine([](Host& h, bool& after) -> Routine {
        co_await NextFrame{};
        DestroyImmediate(&h.GetGameObject());
        after = true;  // the routine's own frame is kept until it suspends
        co_await NextFrame{};
        after = false;  // never reached
    }(*host, after));
    Step(3);
    EXPECT_TRUE(after);
    EXPECT_EQ(Engine::ObjectCount(), 0);
}

TEST_F(RoutineTest, ChildStopsWithItsParent) {
    // However the parent stops, the routine it awaits inline (two levels down here) stops with it.
    for (How how : {How::Handle, How::StopAll, How::Deactivate, How::DestroyImmediate}) {
        SCOPED_TRACE(static_cast<int>(how));
        Engine::Reset();
        Host* host = MakeHost();
        int childTicks = 0;
        RoutineHandle h = host->StartCoroutine([](int& ticks) -> Routine {
            co_await [](int& t) -> Routine { co_await Counter(t); }(ticks);
        }(childTicks));
        Step(2);
        StopBy(how, host, h);
        Step(2);
        EXPECT_EQ(childTicks, 2);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    Host* host = MakeHost();
    int ticks = 0;
    host->StartCoroutine(Counter(ticks));
    RoutineHandle bad = host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken wave");
    }());
    Step(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(log.Count("broken wave", LogType::Exception), 1);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawingOfTheSameFrame) {
    Host* host = MakeHost();
    std::vector<std::string> order;
    int hook = Engine::AddHook(FramePhase::Draw,
                               [&] { order.push_back("draw " + std::to_string(Time::FrameCount())); });
    host->StartCoroutine([](std::vector<std::string>& order) -> Routine {
        co_await NextFrame{};
        co_await EndOfFrame{};
        order.push_back("end " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};  // awaited during the end of frame 1: the end of frame 2
        order.push_back("end " + std::to_string(Time::FrameCount()));
    }(order));
    Step(2);
    Engine::RemoveHook(hook);
    EXPECT_EQ(order, (std::vector<std::string>{"draw 1", "end 1", "draw 2", "end 2"}));
}

TEST_F(RoutineTest, FixedStepWaitsFollowGameTime) {
    Host* host = MakeHost();
    int steps = 0;
    host->StartCoroutine([](int& steps) -> Routine {
        for (;;) {
            co_await NextFixedStep{};
            ++steps;
        }
    }(steps));
    Step(5, 0.04);  // two fixed steps a frame
    EXPECT_EQ(steps, 10);
    SetTimeScale(0);
    Step(5, 0.04);
    EXPECT_EQ(steps, 10);
}

// Routines of one board, each writing "name frame" to a shared log, so one log shows the order in which
// the scheduler resumes them.
struct Board {
    Host* host = nullptr;
    std::vector<std::string> log;
    bool open = false;
    RoutineHandle ticker, stopped;

    void Note(const std::string& name) { log.push_back(name + " " + std::to_string(Time::FrameCount())); }
};

Routine Ticks(Board& b, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        b.Note(name);
    }
}

Routine Sleeps(Board& b, std::string name, double seconds) {
    co_await WaitForSeconds{seconds};
    b.Note(name);
}

Routine AwaitsHandle(Board& b, std::string name, RoutineHandle other) {
    co_await other;
    b.Note(name);
}

Routine AwaitsOpen(Board& b, std::string name) {
    co_await WaitUntil{[&b] { return b.open; }};
    b.Note(name);
}

Routine Nests(Board& b) {
    co_await Ticks(b, "inner", 1);
    b.Note("outer");
    co_await NextFrame{};
    b.Note("outer again");
}

// In its second frame opens the gate, stops one routine and starts another.
Routine Meddles(Board& b) {
    co_await NextFrame{};
    co_await NextFrame{};
    b.Note("meddler");
    b.open = true;
    b.host->StopCoroutine(b.stopped);
    b.host->StartCoroutine(Ticks(b, "newcomer", 1));
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheirWaitsBegan) {
    // Frame waits, equal timed waits, predicates, a nested routine, waits on a handle that ends and on one
    // that is stopped, and a routine started in the middle of a run: each resumes in the order its wait
    // began, a parent right after its child ends, a handle's waiters right after it ends (or in the next
    // frame when it is stopped), and a newcomer in the frame after its start.
    Board b;
    b.host = MakeHost();
    b.ticker = b.host->StartCoroutine(Ticks(b, "ticker", 3));
    b.host->StartCoroutine(Sleeps(b, "sleeper one", 0.04));
    b.stopped = b.host->StartCoroutine(Ticks(b, "doomed", 9));
    b.host->StartCoroutine(Sleeps(b, "sleeper two", 0.04));
    b.host->StartCoroutine(AwaitsHandle(b, "ticker's first waiter", b.ticker));
    b.host->StartCoroutine(AwaitsHandle(b, "doomed's waiter", b.stopped));
    b.host->StartCoroutine(AwaitsOpen(b, "gate one"));
    b.host->StartCoroutine(Nests(b));
    b.host->StartCoroutine(AwaitsHandle(b, "ticker's second waiter", b.ticker));
    b.host->StartCoroutine(AwaitsOpen(b, "gate two"));
    b.host->StartCoroutine(Meddles(b));
    Step(5);
    EXPECT_EQ(b.log, (std::vector<std::string>{
                         "ticker 1",
                         "doomed 1",
                         "inner 1",
                         "outer 1",
                         "ticker 2",
                         "doomed 2",
                         "outer again 2",
                         "meddler 2",
                         "sleeper one 2",
                         "sleeper two 2",
                         "gate one 2",
                         "gate two 2",
                         "ticker 3",
                         "ticker's first waiter 3",
                         "ticker's second waiter 3",
                         "doomed's waiter 3",
                         "newcomer 3",
                     }));
}

TEST_F(RoutineTest, RoutinesAndHandlesKeptAcrossAResetLetGoSafely) {
    // A handle outlives its routine's component, and an unstarted routine outlives the reset that
    // emptied the scheduler's recycled memory: both still read and let go cleanly.
    Host* host = MakeHost();
    int ticks = 0, unstartedTicks = 0;
    RoutineHandle running = host->StartCoroutine(Counter(ticks));
    std::optional<Routine> unstarted;
    unstarted.emplace(Counter(unstartedTicks));
    Step(2);
    Engine::Reset();
    EXPECT_FALSE(running.IsRunning());
    running.Stop();
    unstarted.reset();
    Host* again = MakeHost();
    again->StartCoroutine(Counter(ticks));
    Step(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(unstartedTicks, 0);
}

TEST_F(RoutineTest, UnstartedRoutineIsDroppedUnrun) {
    int ran = 0;
    {
        Routine r = [](int& ran) -> Routine {
            ++ran;
            co_return;
        }(ran);
    }
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace lf
