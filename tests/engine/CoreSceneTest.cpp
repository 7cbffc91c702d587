/*
 * Tests how scenes replace one another: what is destroyed, what outlives the change, and when the
 * change happens. A scene is registered under a name with a function that builds its objects, and
 * is then loaded either at once with LoadSceneImmediate or at the end of the frame with LoadScene,
 * which needs a Step to take effect. Small components count their hooks in static members or
 * variables, since the components themselves may be gone when the test looks.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using CoreSceneTest = test::EngineTest;

class Service : public Component {
  public:
    // Shared by all instances and never reset by the class, so a test must set it to zero before
    // it counts.
    static inline int destroyed = 0;

  protected:
    void OnDestroy() override { ++destroyed; }
};

void BuildMenu(Scene&) {
    GameObject::Create("MenuRoot");
    GameObject::Create("Canvas");
}
void BuildBattle(Scene&) {
    GameObject::Create("BattleRoot");
}

TEST_F(CoreSceneTest, SceneChangeAtEndOfFrameKeepsOnlyWhatOutlivesScenes) {
    SceneManager::Register("Menu", BuildMenu);
    SceneManager::Register("Battle", BuildBattle);
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Menu"));
    GameObject* kept = GameObject::Create("SDKInterface");
    // A child of the kept object, to show that DontDestroyOnLoad carries the whole subtree over.
    GameObject::Create("child", &kept->GetTransform());
    SceneManager::DontDestroyOnLoad(kept);
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    Service::destroyed = 0;
    menuRoot->AddComponent<Service>();

    SceneManager::LoadScene("Battle");
    EXPECT_TRUE(SceneManager::IsLoadPending());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");  // not before the end of the frame
    EXPECT_TRUE(menuRoot);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Battle");
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(Service::destroyed, 1);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_NE(GameObject::Find("BattleRoot"), nullptr);
    EXPECT_NE(GameObject::Find("SDKInterface/child"), nullptr);
}

// Destroyed, it leaves a successor while `left` says so: a scene of these runs out of objects only late.
class Phoenix : public Component {
  public:
    static inline int left = 0;

  protected:
    void OnDestroy() override {
        // The count drops even at zero, to -1, and stays harmless below it, as only a value above
        // zero makes a successor.
        if (left-- > 0) GameObject::Create("Phoenix")->AddComponent<Phoenix>();
    }
};

TEST_F(CoreSceneTest, ASceneThatOutlastsTheRoundsOfItsEndIsLoggedAndWhatIsLeftMovesOn) {
    SceneManager::Register("Menu", [](Scene&) { GameObject::Create("Phoenix")->AddComponent<Phoenix>(); });
    SceneManager::Register("Battle", BuildBattle);
    // Each round destroys one Phoenix: 16 of them end within the 16 rounds, 17 do not.
    for (int successors : {15, 16}) {
        SCOPED_TRACE(successors);
        ASSERT_TRUE(SceneManager::LoadSceneImmediate("Menu"));
        log.Clear();
        Phoenix::left = successors;
        SceneManager::LoadScene("Battle");
        Step();
        GameObject* last = GameObject::Find("Phoenix");
        if (successors == 15) {
            EXPECT_EQ(log.Count("ReplaceScene"), 0);
            EXPECT_EQ(last, nullptr);
            continue;
        }
        EXPECT_EQ(
            log.Count("ReplaceScene: scene \"Menu\" kept making objects as they were destroyed; gave up "
                      "after 16 rounds, and the 1 left stay in scene \"Battle\": Phoenix",
                      LogType::Error),
            1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetScene(), &SceneManager::GetActiveScene());
        // The old scene is freed with its frame; what was left lives on in the new one until it goes.
        Step();
        // The two are BattleRoot and the Phoenix that moved over.
        EXPECT_EQ(SceneManager::GetActiveScene().RootObjects().size(), 2u);
        // The 16 rounds have used up left, which is now 0, so this destruction makes no successor.
        DestroyImmediate(last);
        EXPECT_EQ(GameObject::Find("Phoenix"), nullptr);
        EXPECT_NE(GameObject::Find("BattleRoot"), nullptr);
    }
}

TEST_F(CoreSceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    SceneManager::Register("Menu", BuildMenu);
    SceneManager::LoadSceneImmediate("Menu");
    SceneManager::LoadScene("NoSuchScene");
    // Runs a frame's end, where a pending change would be carried out, to show that the refused
    // name left none behind.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(log.Count("NoSuchScene", LogType::Error), 1);
}

TEST_F(CoreSceneTest, ObjectsOfNewSceneStartInTheNextFrame) {
    // Static because a local class cannot use the automatic variables of the function around it.
    // It is set to zero separately, as the initial value would not be restored if the test ran
    // again in the same process.
    static int starts;
    starts = 0;
    struct Starter : Component {
        void Start() override { ++starts; }
    };
    SceneManager::Register("A", [](Scene&) { GameObject::Create("a")->AddComponent<Starter>(); });
    SceneManager::LoadScene("A");
    // The scene is built at the end of this frame, after its Start calls were made, so its objects
    // wait for the next one.
    Step();
    EXPECT_EQ(starts, 0);
    Step();
    EXPECT_EQ(starts, 1);
}

TEST_F(CoreSceneTest, SceneLoadedListenersHearEachLoad) {
    // A null builder is allowed and gives a scene without objects.
    SceneManager::Register("A", nullptr);
    std::vector<std::string> heard;
    int id = SceneManager::AddSceneLoaded([&](Scene& s) { heard.push_back(s.Name()); });
    SceneManager::LoadSceneImmediate("A");
    SceneManager::LoadScene("A");
    Step();
    SceneManager::RemoveSceneLoaded(id);
    SceneManager::LoadSceneImmediate("A");
    // One entry from the immediate load and one from the load finished by Step; the third load
    // comes after the listener was removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "A"}));
}

TEST_F(CoreSceneTest, RoutinesOfDroppedSceneStop) {
    struct Looper : Component {
        int ticks = 0;
    };
    SceneManager::Register("A", nullptr);
    int ticks = 0;
    auto* looper = GameObject::Create("loop")->AddComponent<Looper>();
    // The counter is passed as a parameter and not captured: the coroutine keeps its parameters,
    // but the lambda object is a temporary that is gone once this statement ends, and captures
    // would go with it.
    looper->StartCoroutine([](int& t) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++t;
        }
    }(ticks));
    Step();
    SceneManager::LoadScene("A");
    Step(3);
    // One tick from the first step and one from the first of the three frames, at whose end the
    // scene goes; the other two add none.
    EXPECT_EQ(ticks, 2);  // the frame of the change still ran it
}

TEST_F(CoreSceneTest, TemplatesOutliveScenesAndNeverWake) {
    static int awakes;
    awakes = 0;
    struct Waker : Component {
        int value = 7;
        void Awake() override { ++awakes; }
    };
    SceneManager::Register("A", nullptr);
    GameObject* prefab = GameObject::CreateTemplate("Enemy");
    prefab->AddComponent<Waker>()->value = 42;
    EXPECT_EQ(awakes, 0);
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
    SceneManager::LoadSceneImmediate("A");
    ASSERT_TRUE(prefab->Alive());
    GameObject* copy = Instantiate(prefab);
    // Awake ran inside Instantiate for the copy alone, without a step.
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(copy->Name(), "Enemy(Clone)");
    // Copied from the template, as a newly made Waker would have 7.
    EXPECT_EQ(copy->GetComponent<Waker>()->value, 42);
    EXPECT_EQ(copy->GetScene(), &SceneManager::GetActiveScene());
}

}  // namespace
}  // namespace lf
