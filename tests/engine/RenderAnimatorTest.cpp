#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// A card: shows once, then waits in "idle" until a trigger opens it; "Play" (a bool) and "count" (an int)
// drive the other ways out.
constexpr const char* kCard = R"({
    "name": "Card", "defaultState": "show",
    "parameters": [{"name": "idle", "type": "trigger"}, {"name": "open", "type": "trigger"},
                   {"name": "Play", "type": "bool"}, {"name": "count", "type": "int", "default": 2}],
    "states": [{"name": "show", "length": 0.5}, {"name": "idle", "length": 1, "loop": true},
               {"name": "open", "length": 0.4}, {"name": "spin", "length": 2, "speed": 2},
               {"name": "done", "length": 0}],
    "transitions": [{"from": "show", "to": "idle", "exitTime": 1},
                    {"from": "idle", "to": "open", "trigger": "open"},
                    {"from": "open", "to": "idle", "exitTime": 1},
                    {"from": "any", "to": "spin", "conditions": [{"parameter": "Play", "mode": "if"}]},
                    {"from": "spin", "to": "done", "conditions": [{"parameter": "count", "mode": "less",
                                                                     "threshold": 1}]}]})";

class RenderAnimatorTest : public test::EngineTest {
  protected:
    Animator* Make(const char* json = kCard) {
        auto controller =
            std::make_shared<AnimatorController>(AnimatorController::FromJsonText(json, "Card"));
        Animator* a = GameObject::Create("card")->AddComponent<Animator>();
        a->SetController(controller);
        return a;
    }
    static std::string State(const Animator* a) { return a->GetCurrentStateInfo().name; }
    static float Norm(const Animator* a) { return a->GetCurrentStateInfo().normalizedTime; }
};

TEST_F(RenderAnimatorTest, LeavesAClipOnTheFrameItsEndIsReachedAndCarriesTheRest) {
    struct Case {
        const char* name;
        double dt;
        int frames;
        const char* state;
        float normalized;
    };
    const Case cases[] = {
        {"one frame before the end", 0.1, 4, "show", 0.8f},
        {"exactly at the end", 0.1, 5, "idle", 0},
        {"one frame after", 0.1, 6, "idle", 0.1f},
        {"a long frame passes the end", 0.15, 4, "idle", 0.1f},  // 0.6 s: 0.1 s into idle
        {"three frames short of the end", 0.15, 3, "show", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Animator* a = Make();
        EXPECT_EQ(State(a), "show");
        Step(c.frames, c.dt);
        EXPECT_EQ(State(a), c.state);
        EXPECT_NEAR(Norm(a), c.normalized, 1e-4);
    }
}

TEST_F(RenderAnimatorTest, ATriggerSwitchesInTheNextUpdateAndIsUsedOnce) {
    Animator* a = Make();
    a->SetTrigger("open");  // not taken from "show": it waits
    Step(5, 0.1);           // show ends -> idle; the waiting trigger is taken in the same update
    EXPECT_EQ(State(a), "open");
    EXPECT_FLOAT_EQ(Norm(a), 0);
    EXPECT_FALSE(a->IsTriggerSet("open"));
    Step(3, 0.1);
    EXPECT_EQ(State(a), "open");
    EXPECT_NEAR(Norm(a), 0.75f, 1e-4);  // 0.3 of 0.4 s
    Step(1, 0.1);
    EXPECT_EQ(State(a), "idle");  // the clip's end, 0.4 s after the trigger's update
    Step(1, 0.1);
    EXPECT_EQ(State(a), "idle");  // used up: no second opening

    a->SetTrigger("open");
    a->ResetTrigger("open");
    Step(1, 0.1);
    EXPECT_EQ(State(a), "idle");
}

TEST_F(RenderAnimatorTest, GameTimeRealTimeSpeedAndPause) {
    struct Case {
        const char* name;
        Animator::UpdateMode mode;
        float timeScale;
        float speed;
        float normalized;  // of "show" (0.5 s) after 2 frames of 0.1 s
    };
    const Case cases[] = {
        {"game time", Animator::UpdateMode::Normal, 1, 1, 0.4f},
        {"game time, paused", Animator::UpdateMode::Normal, 0, 1, 0},
        {"real time, paused", Animator::UpdateMode::UnscaledTime, 0, 1, 0.4f},
        {"game time, double", Animator::UpdateMode::Normal, 2, 1, 0.8f},
        {"real time, double", Animator::UpdateMode::UnscaledTime, 2, 1, 0.4f},
        {"stopped by speed 0", Animator::UpdateMode::Normal, 1, 0, 0},
        {"half speed", Animator::UpdateMode::Normal, 1, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Animator* a = Make();
        a->SetUpdateMode(c.mode);
        a->SetSpeed(c.speed);
        SetTimeScale(c.timeScale);
        Step(2, 0.1);
        EXPECT_EQ(State(a), "show");
        EXPECT_NEAR(Norm(a), c.normalized, 1e-4);
    }
}

TEST_F(RenderAnimatorTest, PausedGameTimeStillTakesParameterTransitions) {
    Animator* a = Make();
    SetTimeScale(0);
    a->SetBool("Play", true);
    Step(1, 0.1);
    EXPECT_EQ(State(a), "spin");
    Step(10, 0.1);
    EXPECT_EQ(State(a), "spin");  // held by the standing bool, not restarted, and not moving
    EXPECT_FLOAT_EQ(Norm(a), 0);
    SetTimeScale(1);
    Step(1, 0.1);
    EXPECT_NEAR(Norm(a), 0.1f, 1e-4);  // the state's speed 2: 0.2 s of its 2 s
    a->SetInteger("count", 0);
    Step(1, 0.1);
    EXPECT_EQ(State(a), "spin");  // "any" transitions come first: the standing bool takes it straight back
    a->SetBool("Play", false);
    Step(1, 0.1);
    EXPECT_EQ(State(a), "done");
    EXPECT_FLOAT_EQ(Norm(a), 1);  // a state of no length is at its end
}

TEST_F(RenderAnimatorTest, PlayByNameAndEnablingStartsOver) {
    Animator* a = Make();
    EXPECT_TRUE(a->Play("open", 0.5f));
    EXPECT_EQ(State(a), "open");
    EXPECT_NEAR(Norm(a), 0.5f, 1e-5);
    EXPECT_FALSE(a->Play("nowhere"));
    EXPECT_EQ(log.Count("no state 'nowhere'"), 1);
    EXPECT_EQ(State(a), "open");

    a->SetBool("nothing", true);
    a->SetTrigger("Play");  // a bool, not a trigger
    EXPECT_EQ(log.Count("parameter"), 2);
    EXPECT_FALSE(a->GetBool("Play"));

    a->SetBool("Play", true);
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(State(a), "show");
    EXPECT_FALSE(a->GetBool("Play"));
    EXPECT_EQ(a->GetInteger("count"), 2);

    a->SetKeepStateOnDisable(true);
    a->Play("idle");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(State(a), "idle");

    a->Evaluate(0.25f);  // by hand
    EXPECT_NEAR(Norm(a), 0.25f, 1e-5);
}

TEST_F(RenderAnimatorTest, TheControllerIsAConfigurationAssetReadDefensively) {
    test::AssetsTestFolder folder;
    folder.Write("ABPrefab/UI/Card.json", kCard);
    folder.Write("ABPrefab/UI/Broken.json", R"({"defaultState": "x",
        "parameters": [{"name": "t", "type": "wobble"}],
        "states": [{"name": "a", "length": -1}, {"length": 2}, {"name": "a"}, {"name": "b"}],
        "transitions": [{"from": "a", "to": "c", "trigger": "t"}, {"from": "a", "to": "b",
                         "trigger": "missing"}, {"from": "a", "to": "b"}]})");
    auto card = AssetStore::Load<AnimatorController>("ABPrefab/UI", "Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->states.size(), 5u);
    EXPECT_EQ(card->transitions.size(), 5u);
    EXPECT_TRUE(card->transitions[1].conditions.size() == 1 && !card->transitions[1].hasExitTime);

    log.Clear();
    auto broken = AssetStore::Load<AnimatorController>("ABPrefab/UI", "Broken");
    ASSERT_TRUE(broken);
    ASSERT_EQ(broken->states.size(), 2u);  // the nameless and the repeated state are dropped
    EXPECT_FLOAT_EQ(broken->states[0].length, 0);
    EXPECT_EQ(broken->defaultState, "a");
    ASSERT_EQ(broken->transitions.size(), 1u);  // to an unknown state or on an unknown parameter: skipped
    EXPECT_TRUE(broken->transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(broken->transitions[0].exitTime, 1);
    EXPECT_GE(log.Count("Broken"), 7);

    Animator* a = GameObject::Create("a")->AddComponent<Animator>();
    a->SetController(broken);
    Step(1);
    EXPECT_EQ(State(a), "b");  // "a" has no length: its exit time is reached at once
}

}  // namespace
}  // namespace lf
