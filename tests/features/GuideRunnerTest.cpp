// The guide runners stepped by hand over guides made in the test: skips, the end point, taps, waits on
// both clocks, a listener after its runner, the menu's gold, drags and focus, and the guides the loaders
// refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuidePlugin.h"
#include "features/guide/UIGuideManager.h"
#include "foundation/records/ResourceType.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

// A ready plug-in that notes the order in which its steps ran.
class NoteReady : public GuideEventReady {
  public:
    // The log is held by reference, so the vector must be alive whenever Init runs; the fixture's
    // `ran` is.
    NoteReady(std::vector<int>& log, int id) : log_(log), id_(id) {}
    // Both overloads append the same id, so one class serves battle and menu steps. The string is
    // left untouched.
    void Init(const GuideStep&, std::string&) override { log_.push_back(id_); }
    void Init(const UIGuideStep&, std::string&) override { log_.push_back(id_); }

  private:
    std::vector<int>& log_;
    int id_;
};

// A premise of a fixed answer.
class FixedPremise : public GuideEventPremise {
  public:
    explicit FixedPremise(bool answer) : answer_(answer) {}
    // A false answer is what makes the runner apply the premise step's targetValue as a skip.
    bool Init(const GuideStep&, std::string&) override { return answer_; }

  private:
    bool answer_;
};

// A listener shared by guides: it keeps the advance until it is ended.
class SharedListener : public GuideEventListenr {
  public:
    using GuideEventListenr::Init;
    // A public way to the base's Fire, so a test can raise the event when it chooses, even after
    // the runner is gone.
    void Fire() { GuideEventListenr::Fire(); }
};

// Fields other than the type keep the defaults of GuideStep; a test sets just those its case
// depends on.
GuideStep Make(StepOperationType type) {
    GuideStep s;
    s.type = type;
    return s;
}

class GuideRunnerTest : public ProfileTest {
  protected:
    // The canvas has to exist before a test body runs, since Run hands its transform to
    // GuideManager::Create as the parent.
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // The battle runner made as the battle makes it, started on `steps`.
    GuideManager* Run(std::vector<GuideStep> steps, int endPoint = -1, bool startRound = false) {
        // The default endPoint of -1 matches no step index, as these start at 0, so such a guide
        // is saved when it ends and not at a step.
        auto data = std::make_shared<GuideData>();
        data->name = "GGT";
        data->endGuidePoint = endPoint;
        data->StartRoundWhenFinish = startRound;
        data->StepList = std::move(steps);
        GuideManager::Create(&canvas->GetTransform());
        // The runner is looked up by name. A test that calls Run in a loop must therefore let the
        // last runner go first, or the lookup could return the old one.
        GameObject* go = GameObject::Find("GuideManager");
        EXPECT_NE(go, nullptr);
        GuideManager* runner = go ? go->GetComponent<GuideManager>() : nullptr;
        // Init goes through the steps that need no waiting before it returns, which is why tests
        // can read `ran` and `roundStarts` straight after Run.
        if (runner) runner->Init(data, [this] { ++roundStarts; });
        return runner;
    }
    // Hands the runner a click directly, with no event system between. The finger lands at x 100
    // and lifts at 100 + moved, so `moved` is the whole distance between press and release.
    static void Tap(GuideManager& runner, float moved, int pointer = 0) {
        PointerEventData e;
        e.pointerId = pointer;
        e.pressPosition = {100, 100};
        e.position = {100 + moved, 100};
        runner.OnPointerClick(e);
    }
    std::shared_ptr<NoteReady> Note(int id) { return std::make_shared<NoteReady>(ran, id); }

    GameObject* canvas = nullptr;
    std::vector<int> ran;
    // A count and not a flag, so that a round started twice would show.
    int roundStarts = 0;
};

// A failed premise at index i goes on at i + 1 + the whole part of targetValue. Here the premise
// is at 0: a skip of 2 leads to index 3, which notes 3; 1.9 counts as 1 and leads to index 2,
// which notes 2 and 3; 0 goes on at index 1 and skips nothing.
TEST_F(GuideRunnerTest, AFailedPremiseSkipsItsTruncatedCount) {
    struct Case {
        const char* name;
        float skip;
        std::vector<int> ran;
    };
    for (const Case& c :
         {Case{"two", 2.0f, {3}}, Case{"one point nine", 1.9f, {2, 3}}, Case{"zero", 0.0f, {1, 2, 3}}}) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases, so what the last one noted has to go.
        ran.clear();
        GuideStep premise = Make(StepOperationType::EventPremise);
        premise.gPremise = std::make_shared<FixedPremise>(false);
        premise.targetValue = c.skip;
        std::vector<GuideStep> steps{premise};
        for (int id = 1; id <= 3; ++id) {
            GuideStep ready = Make(StepOperationType::EventReady);
            ready.gReady = Note(id);
            steps.push_back(ready);
        }
        // The ready steps wait for nothing, so the whole guide is over when Run returns and the
        // runner is not used further.
        Run(steps);
        EXPECT_EQ(ran, c.ran);
        // Frames for the finished runner to go before the next case looks one up by name.
        Step(2);
    }
}

// The premise is at index 1 of three steps and skips one: 1 + 1 + 1 = 3, just past the last index.
// The runner must take that as the end of the guide, with all that belongs to an end, and not read
// a step that does not exist.
TEST_F(GuideRunnerTest, APremiseSecondToLastSkippingOneEndsTheGuide) {
    GuideStep first = Make(StepOperationType::EventReady);
    first.gReady = Note(1);
    GuideStep premise = Make(StepOperationType::EventPremise);
    premise.gPremise = std::make_shared<FixedPremise>(false);
    premise.targetValue = 1;
    GuideStep last = Make(StepOperationType::EventReady);
    last.gReady = Note(3);
    // The last argument sets StartRoundWhenFinish, which lets the end of the guide call the round
    // callback.
    Run({first, premise, last}, -1, true);
    // Neither a 3 nor a second 1: the skipped last step was not started.
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(roundStarts, 1);
    EXPECT_TRUE(SaveData::GetGuideInfo("GGT"));
}

TEST_F(GuideRunnerTest, TheEndPointSavesTheGuideWhenItsStepStarts) {
    // Step 2 of five waiting steps: saved at its start, before the end.
    std::vector<GuideStep> watch(5, Make(StepOperationType::WatchTo));
    // The guide starts on index 0, so the first tap leads to step 1 and the second to step 2, the
    // end point. Two more steps follow it, so the save cannot come from the guide's end.
    GuideManager* runner = Run(watch, 2);
    ASSERT_NE(runner, nullptr);
    Tap(*runner, 0);
    EXPECT_FALSE(SaveData::GetGuideInfo("GGT")) << "step 1 is not the end point";
    Tap(*runner, 0);
    EXPECT_EQ(runner->index, 2);
    EXPECT_TRUE(SaveData::GetGuideInfo("GGT"));
}

// One tap moves the index from 0 to 1 and, through AutoNext, on to 2 within the same call. A test
// against the index left at the end of the call would compare 2 with the end point 1 and miss the
// save.
TEST_F(GuideRunnerTest, AnEndPointOnAnImmediateStepSavesWhenThatStepStarts) {
    // Step 1 goes on at once into the waiting step 2: the test is against the step the call started.
    GuideManager* runner = Run({Make(StepOperationType::WatchTo), Make(StepOperationType::AutoNext),
                                Make(StepOperationType::WatchTo)},
                               1);
    ASSERT_NE(runner, nullptr);
    Tap(*runner, 0);
    EXPECT_EQ(runner->index, 2);
    EXPECT_TRUE(SaveData::GetGuideInfo("GGT"));
}

// The limit of 10 px is itself a drag: 9.9 advances and 10.0 does not. The second finger does not
// move at all, so its pointer id alone is what refuses it.
TEST_F(GuideRunnerTest, ATapCountsBelowTheDragDistanceFromTheFirstFingerOnly) {
    struct Case {
        const char* name;
        float moved;
        int pointer;
        bool advances;
    };
    for (const Case& c : {Case{"9.9 px", 9.9f, 0, true}, Case{"10 px", 10.0f, 0, false},
                          Case{"second finger", 0.0f, 1, false}}) {
        SCOPED_TRACE(c.name);
        // The second waiting step keeps the guide running after a counted tap, so the index can
        // still be read.
        GuideManager* runner = Run({Make(StepOperationType::WatchTo), Make(StepOperationType::WatchTo)});
        ASSERT_NE(runner, nullptr);
        Tap(*runner, c.moved, c.pointer);
        EXPECT_EQ(runner->index, c.advances ? 1 : 0);
        // Destroy followed by a frame, so that the next case's lookup by name finds its own
        // runner.
        Destroy(&runner->GetGameObject());
        Step(1);
    }
}

// With no target named there is no button to wait for, so the step behaves like a WatchTo. The
// step after it waits, which keeps the index at 1.
TEST_F(GuideRunnerTest, AClickStepWithoutATargetGoesOnAtAnyTap) {
    GuideManager* runner = Run({Make(StepOperationType::ClickUI), Make(StepOperationType::WatchTo)});
    ASSERT_NE(runner, nullptr);
    Tap(*runner, 0);
    EXPECT_EQ(runner->index, 1);
}

// The wait is 1 second: at 0.9 it still holds, at 0.9 + 0.2 = 1.1 it is over. With a scale of 0
// game time stands still, so the paused case can pass just by counting real time.
TEST_F(GuideRunnerTest, AWaitRunsOnGameTimeAndWhilePausedOnRealTime) {
    struct Case {
        const char* name;
        float scale;
    };
    for (const Case& c : {Case{"running", 1.0f}, Case{"paused", 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Set before the step starts, so the whole wait runs under one scale.
        SetTimeScale(c.scale);
        GuideStep wait = Make(StepOperationType::Wait);
        wait.wait = 1;
        GuideManager* runner = Run({wait, Make(StepOperationType::WatchTo)});
        ASSERT_NE(runner, nullptr);
        StepSeconds(0.9);
        EXPECT_EQ(runner->index, 0);
        StepSeconds(0.2);
        EXPECT_EQ(runner->index, 1);
        Destroy(&runner->GetGameObject());
        Step(1);
    }
    // The last case left the scale at 0.
    SetTimeScale(1);
}

// The test keeps its own share of the listener, so the listener outlives the runner, as one shared
// between guides would. An advance left in it would then lead into a destroyed runner.
TEST_F(GuideRunnerTest, ARunnerGoneWithAListenerStepEndsTheListener) {
    auto listener = std::make_shared<SharedListener>();
    GuideStep listen = Make(StepOperationType::EventListener);
    listen.gListener = listener;
    GuideManager* runner = Run({listen, Make(StepOperationType::WatchTo)});
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(listener->ac) << "the listener holds the runner's advance while its step is current";
    // The scene goes with the runner while the step is current.
    Destroy(&runner->GetGameObject());
    // The destruction is carried out with the frame, so the listener is looked at after it.
    Step(1);
    EXPECT_FALSE(listener->ac) << "the runner's end ended its listener";
    listener->Fire();  // an event after the runner's end reaches nothing
}

TEST_F(GuideRunnerTest, AGuideThatCannotBeLoadedHoldsNoRoundsAndLeavesTheBattleUnguided) {
    // Asked before a runner exists, so the answer rests on the guide's name alone.
    EXPECT_FALSE(GuideManager::ControlStarRound("GG99"));
    GuideManager::Create(&canvas->GetTransform());
    // Seen to be there first, so that its absence below is the work of Start.
    ASSERT_NE(GameObject::Find("GuideManager"), nullptr);
    bool started = false;
    // The callback captures a local by reference, which holds because the frame below runs while
    // the local is still in scope.
    GuideManager::Start("GG99", [&] { started = true; });
    Step(1);
    EXPECT_EQ(GameObject::Find("GuideManager"), nullptr) << "the runner is gone";
    EXPECT_FALSE(started) << "the battle prepared its rounds itself, since the guide held none";
    EXPECT_TRUE(log.Contains("The guide GG99 cannot run"));
}

// ---- The menu's start rule ----

TEST_F(GuideRunnerTest, TheMenuStartRuleTable) {
    // `done` is what the save holds before the menu starts. An empty `markedAfter` checks nothing;
    // it does not claim that the running guide is unmarked.
    struct Case {
        const char* name;
        std::vector<const char*> done;
        const char* runs;  // the menu guide running a frame later, or empty
        std::vector<const char*> markedAfter;
    };
    // The second row both runs GG05 and marks it at the start, while the third marks GG11 without
    // running a guide. The last two differ in GG18 alone: it runs until it is saved, then nothing
    // does.
    const Case cases[] = {
        {"a new player", {}, "", {}},
        {"past the first end guide", {"GG04"}, "GG05", {"GG05"}},
        {"past the talent end guide", {"GG10"}, "", {"GG11"}},
        {"past the menu guide, the first pass reward unclaimed", {"GG04", "GG05"}, "GG18", {}},
        {"past the pass guide", {"GG04", "GG05", "GG18"}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from a restart, so guides saved by the case before do not count. The
        // template and the save are then set up again.
        Restart();
        UIGuideManager::RegisterTemplate();
        SaveData::Load();
        // These must be saved before UIMgr is added, since adding it already applies the start
        // rule.
        for (const char* key : c.done)
            SaveData::SaveGuideInfo(key);
        GameObject* root = GameObject::Create("UIMgrRoot");
        UIMgr* mgr = root->AddComponent<UIMgr>();
        // Decided while the component is added, before any frame; the runner itself is looked for
        // after the frames below.
        EXPECT_EQ(mgr->haveGuide, *c.runs != 0);
        for (const char* key : c.markedAfter)
            EXPECT_TRUE(SaveData::GetGuideInfo(key)) << key;
        Step(2);
        UIGuideManager* runner = UIGuideManager::Kept();
        if (*c.runs) {
            ASSERT_TRUE(runner && runner->gData);
            EXPECT_EQ(runner->gData->name, c.runs);
        } else {
            EXPECT_EQ(runner, nullptr);
        }
        Destroy(root);
        // The runner is destroyed separately from the root, so that none is kept into the next
        // case.
        if (runner) Destroy(&runner->GetGameObject());
        Step(1);
    }
}

// ---- The menu runner ----

class MenuGuideTest : public GuideRunnerTest {
  protected:
    // The menu's counterpart of Run. The runner is instantiated from its registered template under
    // the canvas, and its pointer comes from the new object, with no lookup by name.
    UIGuideManager* RunMenu(std::vector<UIGuideStep> steps) {
        auto data = std::make_shared<UIGuideData>();
        data->name = "GGM";
        data->StepList = std::move(steps);
        Ref<GameObject> prefab =
            AssetStore::LoadTemplate<GameObject>(UIGuideManager::kBundle, UIGuideManager::kTemplate);
        GameObject* go = Instantiate(prefab.Get(), &canvas->GetTransform());
        UIGuideManager* runner = go->GetComponent<UIGuideManager>();
        runner->Init(data, nullptr);
        return runner;
    }
    static UIGuideStep MStep(UIStepOperationType type) {
        UIGuideStep s;
        s.type = type;
        return s;
    }
};

// The target is a level to reach, not a sum to add: 200 becomes 500, not 700, and 800 stays. A
// count already high enough causes no write either.
TEST_F(MenuGuideTest, SetGoldRaisesALowerCountToTheTargetAndWritesOnly) {
    struct Case {
        int gold;
        int after;
        bool written;
    };
    for (const Case& c : {Case{200, 500, true}, Case{800, 800, false}}) {
        SCOPED_TRACE(c.gold);
        SaveData::SaveResourceCount(ResourceType::Gold, c.gold, 0, false);
        // Read after the starting gold is saved, so that save is not taken for the step's own.
        const int writes = SaveData::WriteCount();
        UIGuideStep gold = MStep(UIStepOperationType::SetGold);
        gold.targetValue = 500;
        // SetGold goes on at once, and the waiting step after it keeps the runner there to be
        // destroyed.
        UIGuideManager* runner = RunMenu({gold, MStep(UIStepOperationType::WatchTo)});
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), c.after);
        EXPECT_EQ(SaveData::WriteCount() > writes, c.written);
        Destroy(&runner->GetGameObject());
        Step(1);
    }
}

// The drag step is at index 1 and the press at x 100. A release at 40 is 60 to the left and leads
// to 2. One at 160 goes the wrong way and one at 102 barely moves; both lead back to index 0,
// where the WatchTo waits again.
TEST_F(MenuGuideTest, ADragTheOtherWayOrATapRunsTheStepBeforeAgain) {
    struct Case {
        const char* name;
        float releaseX;
        int index;
    };
    for (const Case& c : {Case{"left drag", 40, 2}, Case{"right drag", 160, 0}, Case{"tap", 102, 0}}) {
        SCOPED_TRACE(c.name);
        UIGuideManager* runner =
            RunMenu({MStep(UIStepOperationType::WatchTo), MStep(UIStepOperationType::DragToLeft),
                     MStep(UIStepOperationType::WatchTo)});
        PointerEventData tap;
        // Press and release at one point make a plain tap, which ends the WatchTo and brings the
        // drag step up.
        tap.pressPosition = tap.position = {100, 100};
        runner->OnPointerClick(tap);
        ASSERT_EQ(runner->index, 1);
        PointerEventData drag;
        drag.pressPosition = {100, 100};
        drag.position = {c.releaseX, 100};
        // The drag step is answered by the release, whereas the WatchTo before it took a click.
        runner->OnPointerUp(drag);
        EXPECT_EQ(runner->index, c.index);
        Destroy(&runner->GetGameObject());
        Step(1);
    }
}

TEST_F(MenuGuideTest, AStepWithoutFocusIsNotShownTheFocusOfAnEarlierStep) {
    GameObject* target = GameObject::CreateWith<RectTransform>("Target", &canvas->GetTransform());
    target->AddComponent<Button>();
    // Two focused steps answered at once, so that the first one's focus routine is still under way when
    // the second starts its own; then a step that hides the focus.
    UIGuideStep focused = MStep(UIStepOperationType::ClickUI);
    focused.isFocus = true;
    UIGuideStep hidden = MStep(UIStepOperationType::ClickUI);
    // Naming a target makes this step wait for that button. Nothing presses it, so the step stays
    // current while the earlier routines run out.
    hidden.targetName = "Target";
    UIGuideManager* runner = RunMenu({focused, focused, hidden, MStep(UIStepOperationType::WatchTo)});
    PointerEventData tap;
    tap.pressPosition = tap.position = {5, 5};
    // A single frame before each tap: enough for a focus routine to begin, far too short for its
    // half second to end.
    Step(1);
    runner->OnPointerClick(tap);
    Step(1);
    runner->OnPointerClick(tap);
    ASSERT_EQ(runner->index, 2);
    // Long after every routine's half second: the frame and the hole stay hidden.
    StepSeconds(1.0);
    // Checked before use, so a template without these objects fails the test and does not crash
    // it.
    ASSERT_TRUE(runner->focus && runner->hole);
    EXPECT_FALSE(runner->focus->GetGameObject().ActiveSelf());
    EXPECT_FALSE(runner->hole->GetGameObject().ActiveSelf());
}

// ---- Guides that cannot run ----

TEST(GuideRulesTest, AGuideThatCannotRunIsRefusedWithItsStep) {
    // The plug-in kinds named in the json are looked up in this registry, so it is filled before
    // any guide is read.
    GuidePlugins::Register();
    struct Case {
        const char* name;
        const char* json;
        const char* problem;
    };
    // Each guide breaks a rule the runner relies on. A premise at index 1 skipping -1 would lead
    // to 1 + 1 - 1 = 1, itself again, without end. A drag step at index 0 has no step to go back
    // to after a wrong drag.
    const Case cases[] = {
        {"a point outside the table",
         R"({"family":"battle","StepList":[{"type":9,"PointGuide":true,"PointIndex":999}]})",
         "analytics point 999 is not in the catalogue"},
        {"a ready step without its plug-in", R"({"family":"battle","StepList":[{"type":5}]})",
         "a ready step without its ready plug-in"},
        {"an unknown plug-in kind",
         R"({"family":"battle","StepList":[{"type":5,"gReady":{"kind":"NoSuchReady"}}]})",
         "no plug-in kind \"NoSuchReady\""},
        {"a None step", R"({"family":"battle","StepList":[{"type":0}]})",
         "a None step has nothing that ends it"},
        {"a premise skipping back",
         R"({"family":"menu","StepList":[{"type":9},{"type":10,"targetValue":-1,)"
         R"("gPremise":{"kind":"TempScrEqualPremise","ignoreNameArray":[""]}}]})",
         "a premise step skips -1.000000 steps, not forward"},
        {"a drag step first", R"({"family":"menu","StepList":[{"type":7},{"type":9}]})",
         "a drag step needs a step before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Json> json = JsonReader::Parse(c.json, "test");
        // The text must parse, so that the refusal comes from the guide rules and not from the
        // syntax.
        ASSERT_TRUE(json);
        std::shared_ptr<GuideData> battle;
        std::shared_ptr<UIGuideData> menu;
        std::vector<std::string> problems;
        GuideAssets::Read(JsonReader(*json, "test"), "GGX", battle, menu, problems);
        // One matching problem is enough: the reader may list others for the same guide, and the
        // expected text is just a part of the message.
        bool found = false;
        for (const std::string& p : problems)
            found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.problem;
    }
}

}  // namespace
}  // namespace lf::test
