/*
 * Tests when components receive their hooks and when destroyed objects really go. Recorder
 * components, frame hooks and the Waiter's routines write lines into one shared journal, which the
 * tests compare with the expected order after stepping the engine by a chosen number of frames and
 * frame time. The fixed step is 0.02 s, so a frame of 0.01 s makes none and two of them make one.
 * Tests built on LifecycleJournal start with an empty journal; those built directly on
 * CoreLifecycleTest look at references, counters or ids instead.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using CoreLifecycleTest = test::EngineTest;

// Shared by all tests in this file and kept between them when they run in one process, so a test
// that reads it has to start from a cleared one.
std::vector<std::string> journal;

void Note(const std::string& what) {
    journal.push_back(what);
}

// Records every hook it receives under its object's name.
class Recorder : public Component {
  public:
    // Called at the end of Update, after the entry is noted, so what the callback causes appears
    // in the journal behind this object's own Update.
    std::function<void(Recorder&)> onUpdate;

  protected:
    void Awake() override { Note(Tag() + ":Awake"); }
    void OnEnable() override { Note(Tag() + ":OnEnable"); }
    void Start() override { Note(Tag() + ":Start"); }
    void FixedUpdate() override { Note(Tag() + ":FixedUpdate"); }
    void Update() override {
        Note(Tag() + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note(Tag() + ":LateUpdate"); }
    void OnDisable() override { Note(Tag() + ":OnDisable"); }
    void OnDestroy() override { Note(Tag() + ":OnDestroy"); }
};

// The tag is what Recorder writes, and AddComponent runs Awake and OnEnable before it returns on
// an active object. The tag must therefore be set first, or those two entries would carry another
// name.
Recorder* MakeRecorder(const std::string& tag, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(tag, parent);
    go->SetTag(tag);
    return go->AddComponent<Recorder>();
}

class LifecycleJournal : public CoreLifecycleTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so that anything noted while it runs is cleared too.
        CoreLifecycleTest::SetUp();
        journal.clear();
    }
};

// Holds three endless routines, one for each kind of wait. Each notes a line only after its wait
// has ended, so the line's place in the journal shows where in the frame the engine resumes it.
class Waiter : public Component {
  public:
    Routine Frames() {
        for (;;) {
            co_await NextFrame{};
            Note("routine:NextFrame");
        }
    }
    Routine Fixed() {
        for (;;) {
            co_await NextFixedStep{};
            Note("routine:FixedStep");
        }
    }
    Routine End() {
        for (;;) {
            co_await EndOfFrame{};
            Note("routine:EndOfFrame");
        }
    }
};

TEST_F(LifecycleJournal, OneFrameRunsItsPhasesInOrder) {
    int ids[5];
    ids[0] = Engine::AddHook(FramePhase::Input, [] { Note("hook:Input"); });
    ids[1] = Engine::AddHook(FramePhase::FixedStep, [] { Note("hook:FixedStep"); });
    ids[2] = Engine::AddHook(FramePhase::Update, [] { Note("hook:Update"); });
    ids[3] = Engine::AddHook(FramePhase::LateUpdate, [] { Note("hook:LateUpdate"); });
    ids[4] = Engine::AddHook(FramePhase::Draw, [] { Note("hook:Draw"); });
    MakeRecorder("r");
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Frames());
    w->StartCoroutine(w->Fixed());
    w->StartCoroutine(w->End());
    auto* doomed = MakeRecorder("doomed");
    // Asked for before the frame begins, yet the object still gets Start and its updates in that
    // frame.
    Destroy(&doomed->GetGameObject());
    // Drops the Awake and OnEnable entries from building the objects, leaving just what the frame
    // itself adds.
    journal.clear();

    Step(1, 0.02);  // exactly one fixed step
    for (int id : ids)
        Engine::RemoveHook(id);

    // The object destroyed with Destroy lives through the frame and goes at its end.
    std::vector<std::string> expected = {
        "hook:Input",         "r:Start",           "doomed:Start",      "r:FixedUpdate",
        "doomed:FixedUpdate", "hook:FixedStep",    "routine:FixedStep", "r:Update",
        "doomed:Update",      "hook:Update",       "routine:NextFrame", "r:LateUpdate",
        "doomed:LateUpdate",  "hook:LateUpdate",   "doomed:OnDisable",  "doomed:OnDestroy",
        "hook:Draw",          "routine:EndOfFrame"};
    // Within a phase the components come first, then the hook, then the routines waiting for that
    // phase. The doomed object goes after LateUpdate and before Draw, so it is not there to be
    // drawn.
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleJournal, AwakeAndOnEnableAtAddStartBeforeFirstUpdate) {
    MakeRecorder("a");
    // Both entries are there without any step: they come from AddComponent itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    journal.clear();
    Step(1, 0.01);  // no fixed step yet
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleJournal, ObjectCreatedDuringUpdateStartsNextFrame) {
    Recorder* spawner = MakeRecorder("spawner");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        // Without the flag the spawner would make another child in its second Update and change
        // the journal of the next frame.
        if (!spawned) {
            spawned = true;
            MakeRecorder("child");
        }
    };
    Step(1, 0.01);
    // The child wakes inside the spawner's Update, but gets no Start, Update or LateUpdate in this
    // frame, although LateUpdate comes after its creation.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner:Awake", "spawner:OnEnable", "spawner:Start",
                                                 "spawner:Update", "child:Awake", "child:OnEnable",
                                                 "spawner:LateUpdate"}));
    journal.clear();
    Step(1, 0.01);  // the two frames of 0.01 s make the first fixed step
    // Start comes before the fixed step too, so the child's first FixedUpdate already finds it
    // started.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:Start", "spawner:FixedUpdate", "child:FixedUpdate",
                                                 "spawner:Update", "child:Update", "spawner:LateUpdate",
                                                 "child:LateUpdate"}));
}

TEST_F(LifecycleJournal, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("late");
    // Switched off before the component is added, which holds back Awake until the first
    // activation.
    go->SetActive(false);
    go->SetTag("late");
    go->AddComponent<Recorder>();
    Step(2, 0.01);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    journal.clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake is missing here because it runs once in a component's life, while OnEnable and
    // OnDisable follow each switch.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:OnDisable", "late:OnEnable"}));
}

TEST_F(LifecycleJournal, DeactivatingParentDisablesChildrenAndDestroyingDisablesFirst) {
    Recorder* parent = MakeRecorder("p");
    MakeRecorder("c", &parent->GetTransform());
    journal.clear();
    parent->GetGameObject().SetActive(false);
    // Switching off the parent reaches the child although the child's own switch stays on; the
    // parent is told first.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "c:OnDisable"}));
    parent->GetGameObject().SetActive(true);
    journal.clear();
    // The whole subtree is disabled before any of it is destroyed, so in OnDisable the other
    // objects of the tree have not yet had their OnDestroy.
    DestroyImmediate(&parent->GetGameObject());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST_F(LifecycleJournal, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    Recorder* r = MakeRecorder("r");
    r->SetEnabled(false);
    journal.clear();
    // Two frames of 0.01 s also reach one fixed step, so the empty journal shows that FixedUpdate
    // is withheld as well.
    Step(2, 0.01);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    Step(1, 0.01);
    // Start had waited for the component to be enabled. This third frame brings the time to 0.03
    // s, halfway to the next fixed step, so no FixedUpdate shows up.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

// A hook that removes another and adds one changes the next frame's walk, not the one it is called in.
TEST_F(LifecycleJournal, HooksChangedByAHookTakeEffectInTheNextFrame) {
    int removed = 0, added = 0;
    bool changed = false;
    // Captures the ids by reference because the other hooks do not have theirs yet; they are
    // filled in before the first frame runs.
    const int changer = Engine::AddHook(FramePhase::Update, [&] {
        Note("changer");
        if (changed) return;
        changed = true;
        Engine::RemoveHook(removed);
        added = Engine::AddHook(FramePhase::Update, [] { Note("added"); });
    });
    removed = Engine::AddHook(FramePhase::Update, [] { Note("removed"); });
    Step(2, 0.01);
    Engine::RemoveHook(changer);
    Engine::RemoveHook(added);
    Step(1, 0.01);
    // In frame one "removed" is still called and "added" is not; in frame two it is the other way
    // round. The third step runs after both remaining hooks were taken out and adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"changer", "removed", "changer", "added"}));
}

// As a pool's copies are: made, put away before their first frame, taken out later (and once put away
// again at once). Start runs once, in the first frame the component is live.
TEST_F(LifecycleJournal, ObjectPutAwayBeforeItsFirstFrameStartsOnceWhenTakenOut) {
    Recorder* r = MakeRecorder("r");
    GameObject& go = r->GetGameObject();
    go.SetActive(false);
    Step(2, 0.01);
    journal.clear();
    // On and off again between two frames: the hooks fire in pairs, but no frame sees the
    // component live, so Start keeps waiting.
    go.SetActive(true);
    go.SetActive(false);
    Step(1, 0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnEnable", "r:OnDisable"}));
    journal.clear();
    go.SetActive(true);
    Step(2, 0.01);
    // Stops the test here if entries are missing, since the indexing below would read past the
    // end. Counting entries instead of comparing the whole list leaves room for the FixedUpdate
    // that falls in these two frames.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "r:OnEnable");
    EXPECT_EQ(journal[1], "r:Start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Update"), 2);
}

TEST_F(LifecycleJournal, AwakeThatDeactivatesItsObjectLeavesLaterComponentsAsleep) {
    struct Closer : Component {
        void Awake() override {
            Note("closer:Awake");
            GetGameObject().SetActive(false);
        }
        void OnDisable() override { Note("closer:OnDisable"); }
    };
    GameObject* go = GameObject::CreateTemplate("prefab");
    go->SetTag("later");
    go->AddComponent<Closer>();
    go->AddComponent<Recorder>();
    // Components on a template do not wake; they do on the copy, in the order they were added.
    // Closer therefore switches the object off before the recorder's turn comes.
    Instantiate(go);
    // Neither OnEnable nor OnDisable ran, so nothing is paired wrongly; the recorder is not awake yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"closer:Awake"}));
}

TEST_F(CoreLifecycleTest, RefReadsNoneAfterEachKindOfDestroy) {
    struct Case {
        const char* name;
        bool immediate;
        bool aliveBeforeFrameEnds;
    };
    // Destroy leaves the references readable until the frame ends; DestroyImmediate empties them
    // before it returns. After the step both cases must look the same.
    for (Case c : {Case{"Destroy", false, true}, Case{"DestroyImmediate", true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("target");
        auto* comp = go->AddComponent<Recorder>();
        Ref<GameObject> refObject(go);
        Ref<Recorder> refComponent(comp);
        // Refers to the transform, which nobody destroys by name: it has to go together with its
        // object.
        Ref<Transform> refTransform(&go->GetTransform());
        if (c.immediate)
            DestroyImmediate(go);
        else
            Destroy(go);
        EXPECT_EQ(static_cast<bool>(refObject), c.aliveBeforeFrameEnds);
        EXPECT_EQ(static_cast<bool>(refComponent), c.aliveBeforeFrameEnds);
        Step();
        EXPECT_FALSE(refObject);
        EXPECT_FALSE(refComponent);
        EXPECT_FALSE(refTransform);
        EXPECT_EQ(refObject.Get(), nullptr);
    }
}

TEST_F(CoreLifecycleTest, DestroyingComponentLeavesObject) {
    GameObject* go = GameObject::Create("holder");
    auto* comp = go->AddComponent<Recorder>();
    Ref<Recorder> ref(comp);
    Destroy(comp);
    // Carries out the pending Destroy, which takes the component and leaves its object alive.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(go->Alive());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(CoreLifecycleTest, ObjectsDestroyedWhileOthersUpdate) {
    // The first updater destroys the second at once and the third at the end of the frame.
    int secondUpdates = 0, thirdUpdates = 0;
    Recorder* first = MakeRecorder("first");
    Recorder* second = MakeRecorder("second");
    Recorder* third = MakeRecorder("third");
    second->onUpdate = [&](Recorder&) { ++secondUpdates; };
    third->onUpdate = [&](Recorder&) { ++thirdUpdates; };
    // References instead of plain pointers, because the checks below go on asking about the
    // objects after they are destroyed.
    Ref<Recorder> secondRef(second), thirdRef(third);
    first->onUpdate = [&](Recorder& self) {
        // Waits for the second frame, so that all three have updated once before anything is
        // destroyed.
        if (Time::FrameCount() != 2) return;
        DestroyImmediate(&secondRef->GetGameObject());
        Destroy(&thirdRef->GetGameObject());
        DestroyImmediate(&self.GetGameObject());  // and itself, from inside its own Update
    };
    Step();  // frame 1
    EXPECT_EQ(secondUpdates, 1);
    Step();  // frame 2
    // The first updates before the second, so in frame two the second is gone before its turn and
    // its count stays at 1.
    EXPECT_EQ(secondUpdates, 1);
    EXPECT_EQ(thirdUpdates, 2);  // still alive until the end of this frame
    EXPECT_FALSE(secondRef);
    Step();
    EXPECT_EQ(thirdUpdates, 2);
    EXPECT_FALSE(thirdRef);
    EXPECT_EQ(Engine::ObjectCount(), 0);
}

TEST_F(CoreLifecycleTest, InstanceIdsAreNeverReused) {
    std::set<int> seen;
    SceneManager::Register("S", [](Scene&) { GameObject::Create("inScene")->AddComponent<Recorder>(); });
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(SceneManager::LoadSceneImmediate("S"));
        GameObject* go = SceneManager::GetActiveScene().RootObjects().at(0);
        // Loading the scene again replaces its objects with new ones, which may land in the same
        // memory; insert reports false if an id was seen before.
        for (const auto& c : go->Components())
            EXPECT_TRUE(seen.insert(c->GetInstanceID()).second);
        EXPECT_TRUE(seen.insert(go->GetInstanceID()).second);
        GameObject* extra = GameObject::Create("extra");
        EXPECT_TRUE(seen.insert(extra->GetInstanceID()).second);
        DestroyImmediate(extra);
        Step();
    }
    EXPECT_NE(GameObject::Create("x")->GetTransform().GetInstanceID(), 0);
}

}  // namespace
}  // namespace lf
