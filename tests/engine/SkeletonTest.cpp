/*
 * Plays small skeleton animations through AnimationState and compares the notices it raises, and
 * their times, with written-out expectations. SkeletonData is built from JSON, a state plays it on
 * track 0, and Update moves the track on and calls the listeners for start, event, complete and
 * end. The state tests call Update by hand, several through a journal of notices; the two
 * component tests let the engine's Step and time scale do it. The last test gives the JSON reader
 * malformed input.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// The times expected below rest on these figures: attack lasts 0.5 s with a hit at 0.2, idle lasts
// 1 s with a step at 0.5.
std::shared_ptr<const SkeletonData> Tower(const char* name = "T201") {
    return SkeletonData::FromJson(nlohmann::json::parse(R"({
        "skins": ["1", "3"],
        "animations": {
            "idle": {"duration": 1.0, "events": [{"name": "step", "time": 0.5}]},
            "attack": {"duration": 0.5, "events": [{"name": "hit", "time": 0.2, "int": 7}]}
        }})"),
                                  name);
}

// Records every notice of a state as "<what> <animation>@<seconds of updates so far>".
struct Journal {
    std::vector<std::string> lines;
    float now = 0;
    // The listeners hold a pointer to this journal, so it must stay in place while the state can
    // still raise notices. Attach before SetAnimation, which raises the start inside the call.
    void Attach(AnimationState& s) {
        s.AddStartListener([this](TrackEntry& e) { Note("start", e.Animation()); });
        s.AddEndListener([this](TrackEntry& e) { Note("end", e.Animation()); });
        s.AddCompleteListener([this](TrackEntry& e) { Note("complete", e.Animation()); });
        s.AddEventListener([this](TrackEntry&, const SkeletonEventData& ev) { Note("event", ev.name); });
    }
    void Note(const char* what, const std::string& name) {
        char at[16];
        // One decimal hides the small error that summing 0.1f builds up, so the lines can be
        // compared as exact text.
        std::snprintf(at, sizeof at, "%.1f", now);
        lines.push_back(std::string(what) + " " + name + "@" + at);
    }
    void Run(AnimationState& s, int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so a notice carries the end time of the frame
            // that raised it: attack completes in the fifth frame and is written as @0.5.
            now += dt;
            s.Update(dt);
        }
    }
};

using Lines = std::vector<std::string>;
using SkeletonTest = test::EngineTest;

TEST_F(SkeletonTest, QueuedAnimationFollowsWithTheTimeLeftOver) {
    AnimationState state(Tower());
    Journal j;
    j.Attach(state);
    state.SetAnimation(0, "attack", false);
    auto idle = state.AddAnimation(0, "idle", true, 0);
    // Seven frames make 0.7 s. Attack ends at 0.5 and idle takes over in that same frame, so idle
    // has then run 0.7 - 0.5 = 0.2 s.
    j.Run(state, 7);
    EXPECT_EQ(j.lines, (Lines{"start attack@0.0", "event hit@0.2", "complete attack@0.5", "end attack@0.5",
                              "start idle@0.5"}));
    EXPECT_NEAR(idle->TrackTime(), 0.2f, 1e-5);
    j.lines.clear();
    j.Run(state, 13);  // to 2.0: idle completes at 1.5 and loops on
    EXPECT_EQ(j.lines, (Lines{"event step@1.0", "complete idle@1.5", "event step@2.0"}));
}

TEST_F(SkeletonTest, QueueDelaysMeasureFromThePreviousEntry) {
    struct Case {
        const char* name;
        bool firstLoops;
        // A positive delay counts from the start of the previous entry; zero or less counts from
        // its end, or from the end of the loop under way. Attack lasts 0.5 s, so -0.2 gives 0.5 -
        // 0.2 = 0.3, while 0.8 on a looping attack falls in its second round.
        float delay;
        float startsAt;  // seconds of updates when the queued entry starts
    };
    const Case cases[] = {
        {"after a one-shot", false, 0, 0.5f},         {"after a one-shot, overlapping", false, -0.2f, 0.3f},
        {"a fixed time into it", false, 0.3f, 0.3f},  {"after the loop under way", true, 0, 0.5f},
        {"fixed time into a loop", true, 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(Tower());
        state.SetAnimation(0, "attack", c.firstLoops);
        state.AddAnimation(0, "idle", false, c.delay);
        float at = -1, now = 0;
        state.AddStartListener([&](TrackEntry& e) {
            if (e.Animation() == "idle") at = now;
        });
        for (int i = 0; i < 12 && at < 0; ++i) {
            now += 0.1f;
            state.Update(0.1f);
        }
        EXPECT_NEAR(at, c.startsAt, 1e-4);
    }
}

TEST_F(SkeletonTest, OneShotCompletesOnceAndHolds) {
    AnimationState state(Tower());
    int completes = 0;
    auto e = state.SetAnimation(0, "attack", false);
    e->onComplete = [&](TrackEntry&) { ++completes; };
    // Four frames reach 0.4 s, short of the end of attack. The fifth reaches 0.5, and touching the
    // end must be enough to complete.
    for (int i = 0; i < 4; ++i)
        state.Update(0.1f);
    EXPECT_EQ(completes, 0);
    state.Update(0.1f);
    EXPECT_EQ(completes, 1);
    for (int i = 0; i < 20; ++i)
        state.Update(0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(state.GetCurrent(0), e);
}

TEST_F(SkeletonTest, APlayedOutOneShotKeepsCountingAndHandsOverToWhatIsQueuedLater) {
    AnimationState state(Tower());
    Journal j;
    j.Attach(state);
    auto attack = state.SetAnimation(0, "attack", false);
    j.Run(state, 10);  // done at 0.5, held to 1.0
    EXPECT_NEAR(attack->TrackTime(), 1.0f, 1e-5);
    // Queued after its end, so due at once: the next update hands over with the time since its end.
    auto idle = state.AddAnimation(0, "idle", true, 0);
    j.Run(state, 1);
    // The completion keeps its time of 0.5, but the end waits for a successor and comes at 1.1.
    // Idle starts with 1.1 - 0.5 = 0.6 s already played, which passes its step at 0.5, so that
    // event is raised in the same update.
    EXPECT_EQ(j.lines, (Lines{"start attack@0.0", "event hit@0.2", "complete attack@0.5", "end attack@1.1",
                              "start idle@1.1", "event step@1.1"}));
    EXPECT_NEAR(idle->TrackTime(), 0.6f, 1e-5);
}

// A loop without events that nobody hears completing only counts its time; whoever starts listening, or
// whatever is queued, later still gets every notice from then on, on time.
TEST_F(SkeletonTest, AQuietLoopStillNotifiesWhoeverListensLater) {
    auto walker = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"walk": {"duration": 1.0},
                                                                  "idle": {"duration": 1.0}}})"),
                                         "E1");
    struct Case {
        const char* name;
        void (*listen)(AnimationState&, TrackEntry&, Journal&);
        Lines heard;
    };
    const Case cases[] = {
        {"a state listener",
         [](AnimationState& s, TrackEntry&, Journal& j) {
             s.AddCompleteListener([&j](TrackEntry& e) { j.Note("complete", e.Animation()); });
         },
         {"complete walk@3.0", "complete walk@4.0"}},
        {"the entry's own callback",
         [](AnimationState&, TrackEntry& e, Journal& j) {
             e.onComplete = [&j](TrackEntry& x) { j.Note("complete", x.Animation()); };
         },
         {"complete walk@3.0", "complete walk@4.0"}},
        {"a queued entry",
         [](AnimationState& s, TrackEntry&, Journal& j) {
             s.AddAnimation(0, "idle", true, 0)->onStart = [&j](TrackEntry& x) {
                 j.Note("start", x.Animation());
             };
         },
         {"start idle@3.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(walker);
        Journal j;
        auto walk = state.SetAnimation(0, "walk", true);
        // Ten quarter-second frames make 2.5 s and pass the ends at 1.0 and 2.0. Neither may be
        // reported late: the earliest notice expected in the table is at 3.0.
        j.Run(state, 10, 0.25f);  // past two ends, nobody listening
        EXPECT_TRUE(walk->IsComplete());
        EXPECT_NEAR(walk->TrackTime(), 2.5f, 1e-5);
        c.listen(state, *walk, j);
        j.Run(state, 6, 0.25f);
        EXPECT_EQ(j.lines, c.heard);
        if (state.GetCurrent(0) == walk) {
            EXPECT_FLOAT_EQ(walk->TrackTime(), 4.0f);
        }
    }
}

// Animations without events, looping and not, heard or not, run by a seeded run of frames of whole
// sixteenths (so every sum is exact and many frames end right on an animation's end): every completion
// comes on the frame whose time first reaches that end, and each entry's time is the sum of the frames.
TEST_F(SkeletonTest, CompletionsWithoutEventsComeOnTheFrameThatReachesTheEnd) {
    auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {
        "walk": {"duration": 0.75}, "hit": {"duration": 0.5}, "eye": {"duration": 0.3125}}})"),
                                       "E1");
    struct Case {
        const char* name;
        bool loop, heard;
    } cases[] = {{"walk", true, true},
                 {"walk", true, false},
                 {"hit", false, true},
                 {"eye", false, false},
                 {"eye", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.loop ? " loop" : "") << (c.heard ? " heard" : ""));
        AnimationState state(data);
        std::vector<int> completes;
        int frame = 0;
        // The lambda reads frame by reference, so a completion is filed under the frame whose
        // Update raised it. Several in one frame repeat the same number.
        if (c.heard) state.AddCompleteListener([&](TrackEntry&) { completes.push_back(frame); });
        auto entry = state.SetAnimation(0, c.name, c.loop);
        const double duration = entry->AnimationDuration();
        std::vector<int> expected;
        double total = 0;
        int ends = 0;
        uint32_t seed = 99;
        for (frame = 1; frame <= 400; ++frame) {
            seed = seed * 1664525u + 1013904223u;
            const float dt = static_cast<float>((seed >> 16) % 12) / 16.0f;  // 0 to 11/16 s
            total += dt;
            // A loop rather than a single test, since one frame can pass several ends: eye lasts
            // 5/16 s, so a frame of 11/16 passes at least two. A one-shot counts its first end
            // only.
            while (total >= (ends + 1) * duration && (c.loop || ends == 0)) {
                expected.push_back(frame);
                ++ends;
            }
            state.Update(dt);
            // Exact equality holds because sums of sixteenths up to 400 x 11/16 = 275 fit a float
            // without rounding. ASSERT stops at the first wrong frame.
            ASSERT_EQ(entry->TrackTime(), static_cast<float>(total)) << "frame " << frame;
        }
        EXPECT_EQ(entry->IsComplete(), ends > 0);
        if (c.heard) {
            EXPECT_EQ(completes, expected);
        }
    }
}

TEST_F(SkeletonTest, AListenerAddedOrRemovedDuringANoticeChangesOnlyTheNextNotice) {
    AnimationState state(Tower());
    std::vector<std::string> heard;
    // The id in added doubles as the flag that the swap is done, which relies on ids not being 0.
    int added = 0, second = 0;
    second = state.AddStartListener([&](TrackEntry& e) { heard.push_back("second " + e.Animation()); });
    state.AddStartListener([&](TrackEntry& e) {
        heard.push_back("first " + e.Animation());
        if (added) return;
        // This runs inside the notice for idle. The listener being removed was registered earlier
        // and has already heard it; the one being added must wait for attack.
        state.RemoveListener(second);
        added = state.AddStartListener([&](TrackEntry& e2) { heard.push_back("added " + e2.Animation()); });
    });
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(0, "attack", false);
    EXPECT_EQ(heard, (Lines{"second idle", "first idle", "first attack", "added attack"}));
}

TEST_F(SkeletonTest, SetAnimationReplacesTheCurrentAndItsQueue) {
    AnimationState state(Tower());
    Journal j;
    j.Attach(state);
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "attack", false, 0);
    j.Run(state, 2);
    state.SetAnimation(0, "attack", false);
    // The run goes on from 0.2 to 1.2, long enough to show a second attack if the queue had
    // survived. The new attack counts from 0.2, so it hits at 0.4 and completes at 0.7. It gets no
    // end notice because nothing follows it.
    j.Run(state, 10);
    EXPECT_EQ(j.lines, (Lines{"start idle@0.0", "end idle@0.2", "start attack@0.2", "event hit@0.4",
                              "complete attack@0.7"}));
}

TEST_F(SkeletonTest, UnknownAnimationOrSkinIsLoggedAndChangesNothing) {
    AnimationState state(Tower());
    auto idle = state.SetAnimation(0, "idle", true);
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    // An unknown name is refused when it is queued, not when its turn would come. With the call
    // above, that makes the two log entries counted below.
    EXPECT_EQ(state.AddAnimation(0, "fly", false, 0), nullptr);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_EQ(log.Count("\"fly\" not found"), 2);
    SkeletonCore core;
    core.data = Tower();
    core.initialSkinName = "3";
    core.Initialize();
    EXPECT_EQ(core.Skin(), "3");
    EXPECT_FALSE(core.SetSkin("9"));
    EXPECT_EQ(core.Skin(), "3");
    EXPECT_TRUE(log.Contains("skin \"9\" not found"));
}

TEST_F(SkeletonTest, BoardFormRunsOnGameTimeAndReinitialisingDropsListeners) {
    GameObject* go = GameObject::Create("tower");
    auto* skel = go->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonData(Tower());
    skel->Initialize();
    int completes = 0;
    skel->State()->AddCompleteListener([&](TrackEntry&) { ++completes; });
    skel->State()->SetAnimation(0, "attack", false);
    SetTimeScale(0);
    Step(10, 0.1);
    EXPECT_EQ(completes, 0);  // paused
    SetTimeScale(1);
    // The component's scale comes on top of the game's. Without it three frames would reach only
    // 0.3 s, short of the end of attack.
    skel->SetTimeScale(2);
    Step(3, 0.1);  // 0.6 s of skeleton time
    EXPECT_EQ(completes, 1);
    // Moving it under another parent keeps its state.
    GameObject* seat = GameObject::Create("seat");
    seat->GetTransform().SetPosition({3, 0, 0});
    go->GetTransform().SetParent(&seat->GetTransform(), false);
    EXPECT_EQ(skel->Label(), "T201:attack");
    // Swapping the data and re-initialising starts afresh without the old listeners.
    skel->SetSkeletonData(Tower("T301"));
    skel->Core().initialFlipX = true;
    // Initialising again clears the current animation, so the label is the bare data name, and it
    // applies the initialFlipX set just before.
    skel->Initialize();
    EXPECT_TRUE(skel->FlipX());
    EXPECT_EQ(skel->Label(), "T301");
    skel->State()->SetAnimation(0, "attack", false);
    Step(5, 0.1);
    EXPECT_EQ(completes, 1);
    DrawList list;
    skel->Submit(list, View{});
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].label, "T301:attack");
}

TEST_F(SkeletonTest, InterfaceFormCanRunOnRealTime) {
    auto* ui = GameObject::Create("hero")->AddComponent<SkeletonGraphic>();
    ui->unscaledTime = true;
    ui->SetSkeletonData(Tower("hero1"));
    ui->Core().startingAnimation = "idle";
    ui->Core().startingLoop = true;
    ui->Initialize();
    int loops = 0;
    ui->State()->AddCompleteListener([&](TrackEntry&) { ++loops; });
    // With the game stopped, only real time can move the skeleton: 25 x 0.1 = 2.5 s passes the
    // ends of idle at 1.0 and 2.0.
    SetTimeScale(0);
    Step(25, 0.1);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(ui->Label(), "hero1:idle");
}

TEST_F(SkeletonTest, DataIsReadDefensively) {
    // No name argument is passed, so the name comes from the JSON. The animations are a list here
    // and an object keyed by name in Tower; both shapes are read.
    auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({
        "name": "odd", "skins": "all", "defaultSkin": "gold",
        "animations": [{"name": "run", "duration": -1}, {"duration": 2}, 5,
                       {"name": "jump", "duration": 1, "events": [{"time": 0.5}, {"name": "land", "time": 9}]}]})"));
    EXPECT_EQ(data->name, "odd");
    EXPECT_EQ(data->defaultSkin, "default");
    // Two of the four entries survive: the nameless one and the bare number are dropped, while run
    // stays with its negative duration raised to 0. In jump the nameless event is dropped too.
    ASSERT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->FindAnimation("run")->duration, 0);
    ASSERT_EQ(data->FindAnimation("jump")->events.size(), 1u);
    EXPECT_EQ(data->FindAnimation("jump")->events[0].time, 1);  // kept inside the animation
    EXPECT_GE(log.Count("SkeletonData odd"), 4);
    SkeletonData::Register("ABBones/hero1Skin_0/hero1_SkeletonData", data);
    EXPECT_EQ(SkeletonData::Find("ABBones/hero1Skin_0/hero1_SkeletonData"), data);
    EXPECT_EQ(SkeletonData::Find("nothing"), nullptr);
}

}  // namespace
}  // namespace lf
