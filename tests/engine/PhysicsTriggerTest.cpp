/*
 * Checks when overlapping colliders notify the listeners on their objects of entering and leaving,
 * and in what order. The tests build colliders, move or alter them, advance the engine with Step,
 * and compare the lines that the listeners wrote into one vector held by the fixture. Reading that
 * vector through Take empties it, so an expectation covers just what happened since the previous
 * read. A pair is expected to begin only in a physics step, while ends caused by disabling,
 * deactivating or immediate destruction are expected inside the call itself.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// Writes "<own object> enter|exit <other object>" into a shared journal.
class Journal : public Component, public ITriggerListener {
  public:
    // The vector is borrowed, not owned, and must outlive the journal. Several journals write to
    // the same one, which is what makes the order between listeners visible.
    explicit Journal(std::vector<std::string>* lines) : lines_(lines) {}
    // Lets a test react from inside the enter notice; while it is empty the notice is only
    // recorded.
    std::function<void(Collider2D*)> onEnter;

    // The line is written before the hook runs, so whatever the hook sets off, such as an exit
    // caused by disabling a collider, is recorded after the enter that caused it.
    void OnTriggerEnter2D(Collider2D* other) override {
        lines_->push_back(GetGameObject().Name() + " enter " + other->GetGameObject().Name());
        if (onEnter) onEnter(other);
    }
    // Reads the other object's name, so an exit sent because that object is being destroyed has to
    // arrive while the object can still be read.
    void OnTriggerExit2D(Collider2D* other) override {
        lines_->push_back(GetGameObject().Name() + " exit " + other->GetGameObject().Name());
    }

  private:
    std::vector<std::string>* lines_;
};

class PhysicsTriggerTest : public test::EngineTest {
  protected:
    // A range trigger of radius 1 at the origin, heard by a journal.
    CircleCollider2D* MakeTower(const char* name = "tower", Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>(1.0f);
        c->SetTrigger(true);
        go->AddComponent<Journal>(&lines);
        return c;
    }
    // A solid unit of radius 0.25, also with a journal.
    CircleCollider2D* MakeUnit(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>(0.25f);
        go->AddComponent<Journal>(&lines);
        return c;
    }
    // Swapping empties the vector but leaves it at the same address, so the journals that hold a
    // pointer to it go on working.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    // For steps where both colliders are new and either side may be told first.
    std::vector<std::string> TakeSorted() {
        std::vector<std::string> out = Take();
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsTriggerTest, MovingInAndOutAtTheClosedBoundary) {
    MakeTower();
    CircleCollider2D* unit = MakeUnit("unit", {1.26f, 0, 0});
    Step();
    EXPECT_EQ(Take(), Lines{});  // 1.26 > 1 + 0.25
    // The sum of the radii, 1 + 0.25, is exact in binary floating point, as is 1.25, so this tests
    // true equality: touching counts as overlapping.
    unit->GetTransform().SetPosition({1.25f, 0, 0});
    EXPECT_EQ(Take(), Lines{});  // nothing until the next physics step
    Step();
    // The order is checked as well: when just the unit has moved, its own notice comes before the
    // tower's.
    EXPECT_EQ(Take(), (Lines{"unit enter tower", "tower enter unit"}));
    unit->GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(), Lines{});  // still inside: no second enter
    unit->GetTransform().SetPosition({-1.26f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"unit exit tower", "tower exit unit"}));
}

// Every way a pair can end, and whether its exit comes at once or with the next physics step.
struct EndCase {
    const char* name;
    std::function<void(CircleCollider2D* tower, CircleCollider2D* unit)> end;
    bool atOnce;  // delivered inside the call, before any step
    std::function<void(CircleCollider2D* tower, CircleCollider2D* unit)> begin;  // how it starts again
};

// Each case starts with the unit 0.5 from the tower, ends the pair in its own way, then undoes the
// cause. Whatever the way, each side must hear exactly one exit and later one new enter.
TEST_F(PhysicsTriggerTest, EveryWayAPairEndsAndBeginsAgain) {
    // The changed sizes are chosen to fall just short of the distance of 0.5: a radius or scale of
    // 0.2 leaves a reach of 0.2 + 0.25 = 0.45. The offset of -3 puts the centres 3.5 apart.
    const EndCase cases[] = {
        {"move out",
         [](auto*, auto* u) {
             u->GetTransform().SetPosition({5, 0, 0});
         },
         false,
         [](auto*, auto* u) {
             u->GetTransform().SetPosition({0.5f, 0, 0});
         }},
        {"radius shrinks", [](auto* t, auto*) { t->SetRadius(0.2f); }, false,
         [](auto* t, auto*) { t->SetRadius(1.0f); }},
        {"scale shrinks",
         [](auto* t, auto*) {
             t->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
         },
         false,
         [](auto* t, auto*) {
             t->GetTransform().SetLocalScale({1, 1, 1});
         }},
        {"offset moves away",
         [](auto* t, auto*) {
             t->SetOffset({-3, 0});
         },
         false,
         [](auto* t, auto*) {
             t->SetOffset({0, 0});
         }},
        {"trigger flag off", [](auto* t, auto*) { t->SetTrigger(false); }, false,
         [](auto* t, auto*) { t->SetTrigger(true); }},
        {"unit collider disabled", [](auto*, auto* u) { u->SetEnabled(false); }, true,
         [](auto*, auto* u) { u->SetEnabled(true); }},
        {"tower collider disabled", [](auto* t, auto*) { t->SetEnabled(false); }, true,
         [](auto* t, auto*) { t->SetEnabled(true); }},
        {"unit object deactivated", [](auto*, auto* u) { u->GetGameObject().SetActive(false); }, true,
         [](auto*, auto* u) { u->GetGameObject().SetActive(true); }},
        {"layers ignored",
         [](auto*, auto* u) {
             // The unit leaves the default layer so that the rule for layers 0 and 9 separates it
             // from the tower. Beginning again lifts just the rule; the unit stays on layer 9.
             u->GetGameObject().SetLayer(9);
             Physics2D::IgnoreLayerCollision(0, 9);
         },
         false, [](auto*, auto*) { Physics2D::IgnoreLayerCollision(0, 9, false); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        // Cleared after the reset, not before it, so that lines written while the previous case is
        // torn down cannot count for this one.
        lines.clear();
        CircleCollider2D* tower = MakeTower();
        CircleCollider2D* unit = MakeUnit("unit", {0.5f, 0, 0});
        Step();
        ASSERT_EQ(Take().size(), 2u);
        c.end(tower, unit);
        // Taken before the step, so it holds just what was delivered inside the call. At once
        // means two lines here and none from the step; otherwise none here and two from the step.
        // Joined, both ways must give the same two exits.
        Lines now = Take();
        Step();
        Lines both = Take();
        both.insert(both.end(), now.begin(), now.end());
        std::sort(both.begin(), both.end());
        EXPECT_EQ(now.size(), c.atOnce ? 2u : 0u);
        EXPECT_EQ(both, (Lines{"tower exit unit", "unit exit tower"}));
        // Further steps must neither repeat the exits nor start the pair again while its cause
        // lasts.
        Step(3);
        EXPECT_EQ(Take(), Lines{});
        c.begin(tower, unit);
        EXPECT_EQ(Take(), Lines{});  // beginnings always wait for the step
        Step();
        EXPECT_EQ(TakeSorted(), (Lines{"tower enter unit", "unit enter tower"}));
    }
}

TEST_F(PhysicsTriggerTest, DestroyingAnOverlappingObjectExitsOnTheOtherSide) {
    MakeTower();
    CircleCollider2D* a = MakeUnit("a", {0.5f, 0, 0});
    CircleCollider2D* b = MakeUnit("b", {-0.5f, 0, 0});
    Step();
    Take();
    Destroy(&a->GetGameObject());
    EXPECT_EQ(Take(), Lines{});  // Destroy acts at the end of the frame
    Step();
    EXPECT_EQ(Take(), Lines{"tower exit a"});  // the dying object hears nothing more
    // This destroys the collider alone, not its object, so the journal on b is still there and
    // hears the exit, unlike the one on a.
    DestroyImmediate(b);
    EXPECT_EQ(Take(), (Lines{"b exit tower", "tower exit b"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
    // Ended pairs must leave the contact list as well as fall silent.
    EXPECT_EQ(Physics2D::ContactCount(), 0);
}

TEST_F(PhysicsTriggerTest, TwoContactsInOneStepAreBothDelivered) {
    // A bullet that stops at its first contact still reports both units touched in the same step.
    GameObject* bullet = GameObject::Create("bullet");
    bullet->GetTransform().SetPosition({-5, 0, 0});
    bullet->AddComponent<CircleCollider2D>(0.2f)->SetTrigger(true);
    auto* journal = bullet->AddComponent<Journal>(&lines);
    bool stop = false;
    // The flag stands for a bullet that decides to stop. It switches nothing off in the engine, so
    // the second contact is still due.
    journal->onEnter = [&](Collider2D*) { stop = true; };
    GameObject::Create("u1")->AddComponent<CircleCollider2D>(0.25f);
    GameObject* u2 = GameObject::Create("u2");
    // The centre is about 0.141 from the origin, within the reach of 0.2 + 0.25 = 0.45, so the
    // bullet's jump to the origin touches both units.
    u2->GetTransform().SetPosition({0.1f, 0.1f, 0});
    u2->AddComponent<CircleCollider2D>(0.25f);
    Step();
    bullet->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(stop);
    EXPECT_EQ(Take(), (Lines{"bullet enter u1", "bullet enter u2"}));
}

TEST_F(PhysicsTriggerTest, AColliderSwitchedOffByItsFirstNoticeGetsNoSecondEnter) {
    GameObject* bullet = GameObject::Create("bullet");
    bullet->GetTransform().SetPosition({-5, 0, 0});
    auto* col = bullet->AddComponent<CircleCollider2D>(0.2f);
    col->SetTrigger(true);
    // Disables the collider from inside its own notice, while the pair with u2 from the same step
    // is still waiting to be told.
    bullet->AddComponent<Journal>(&lines)->onEnter = [&](Collider2D*) { col->SetEnabled(false); };
    GameObject::Create("u1")->AddComponent<CircleCollider2D>(0.25f);
    GameObject::Create("u2")->AddComponent<CircleCollider2D>(0.25f);
    Step();
    bullet->GetTransform().SetPosition({0, 0, 0});
    Step();
    // The first pair is announced, then ends at once; the second was never announced and never ends.
    EXPECT_EQ(Take(), (Lines{"bullet enter u1", "bullet exit u1"}));
}

TEST_F(PhysicsTriggerTest, AListenerMayDestroyTheOtherObject) {
    CircleCollider2D* tower = MakeTower();
    MakeTower("tower2", {0.2f, 0, 0});
    // The hook also runs in the first step, when the two towers meet; the name check keeps it from
    // destroying tower2 there.
    tower->GetGameObject().GetComponent<Journal>()->onEnter = [](Collider2D* other) {
        if (other->GetGameObject().Name() == "unit") DestroyImmediate(&other->GetGameObject());
    };
    Step();
    Take();
    // Placed 0.5 from one tower and 0.3 from the other, so both pairs are due in the next step.
    MakeUnit("unit", {0.5f, 0, 0});
    Step();
    // The unit dies inside the tower's enter: the tower hears the matching exit at once, the dying
    // unit hears nothing more, and the second tower's pair, never announced, is dropped unheard.
    EXPECT_EQ(Take(), (Lines{"unit enter tower", "tower enter unit", "tower exit unit"}));
    Step();
    EXPECT_EQ(Physics2D::ContactCount(), 1);  // the two towers overlap each other
}

TEST_F(PhysicsTriggerTest, NoticesComeAfterFixedUpdateAndBeforeFixedStepRoutines) {
    // Writes into the same vector as the journals, so its lines show where the notices fall within
    // the step.
    struct Probe : Component {
        std::vector<std::string>* lines = nullptr;
        void FixedUpdate() override { lines->push_back("fixed update"); }
        Routine Watch() {
            co_await NextFixedStep{};
            lines->push_back("routine");
        }
    };
    MakeTower();
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    probe->lines = &lines;
    MakeUnit("unit", {0.5f, 0, 0});
    probe->StartCoroutine(probe->Watch());
    Step();
    Lines got = Take();
    // Two enters in either order plus the probe's two lines; with the first and last fixed, the
    // enters must lie between them.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got.front(), "fixed update");
    EXPECT_EQ(got.back(), "routine");
}

TEST_F(PhysicsTriggerTest, PausedGameRunsNoPhysicsStep) {
    MakeTower();
    CircleCollider2D* unit = MakeUnit("unit", {3, 0, 0});
    Step();
    SetTimeScale(0);
    unit->GetTransform().SetPosition({0, 0, 0});
    Step(10);
    EXPECT_EQ(Take(), Lines{});
    SetTimeScale(1);
    Step();
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(PhysicsTriggerTest, PairsWithoutATriggerOrOnOneObjectStaySilent) {
    MakeUnit("a", {0, 0, 0});
    MakeUnit("b", {0.1f, 0, 0});
    CircleCollider2D* self = MakeTower("self", {50, 50, 0});
    // The box lies within the object's own trigger circle, so they overlap and silence comes from
    // sharing an object.
    self->GetGameObject().AddComponent<BoxCollider2D>(Vector2{1, 1});  // the object's own second collider
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTriggerTest, ObjectsFarOffTheBoardStillCollide) {
    MakeTower("cave", {-500, 300, 0});
    CircleCollider2D* unit = MakeUnit("unit", {-503, 300, 0});
    MakeUnit("other", {-480, 300, 0});  // shares the clamped border cell, does not overlap
    Step();
    EXPECT_EQ(Take(), Lines{});
    unit->GetTransform().SetPosition({-500.5f, 300, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"unit enter cave", "cave enter unit"}));
    unit->GetTransform().SetPosition({0, 0, 0});  // back onto the board
    Step();
    EXPECT_EQ(Take(), (Lines{"unit exit cave", "cave exit unit"}));
}

TEST_F(PhysicsTriggerTest, BoxTriggersMeetCirclesAndBoxes) {
    GameObject* zone = GameObject::Create("zone");
    // Spans x from -1 to 1 and y from -0.5 to 0.5. It carries the only journal, so a meeting gives
    // one line.
    zone->AddComponent<BoxCollider2D>(Vector2{2, 1})->SetTrigger(true);
    zone->AddComponent<Journal>(&lines);
    GameObject* box = GameObject::Create("box");
    box->GetTransform().SetPosition({1.5f, 0, 0});
    box->AddComponent<BoxCollider2D>(Vector2{1, 1});  // touches the zone's edge x = 1
    GameObject* ball = GameObject::Create("ball");
    ball->GetTransform().SetPosition({1.2f, 0.7f, 0});  // corner (1, 0.5) is 0.283 away
    auto* ballCol = ball->AddComponent<CircleCollider2D>(0.25f);
    Step();
    EXPECT_EQ(Take(), Lines{"zone enter box"});
    // The new radius passes the gap of 0.283 to the corner. Bounding boxes alone would have
    // matched before: at radius 0.25 the ball's box already reaches x = 0.95 and y = 0.45.
    ballCol->SetRadius(0.3f);
    Step();
    EXPECT_EQ(Take(), Lines{"zone enter ball"});
}

TEST_F(PhysicsTriggerTest, LayerMatrixIsSymmetricAndResets) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    // A set bit means the two layers do collide, so ignoring layer 9 clears bit 9 in the mask of
    // layer 8.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1u << 9), 0u);
    Engine::Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

}  // namespace
}  // namespace lf
