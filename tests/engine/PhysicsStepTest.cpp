// The physics step's shortcuts (margins, settled layers, the first shared cell, partial regridding, the
// direct transform read) checked against a plain test of every pair, on boards moved step by step.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

constexpr int kUnits = 8, kBullets = 9, kTowers = 10;

// Keeps the pairs it has been told about, to check that enters and exits alternate and match the step.
class PairLog : public Component, public ITriggerListener {
  public:
    std::vector<const Collider2D*> inside;
    int errors = 0;
    void OnTriggerEnter2D(Collider2D* other) override {
        if (std::find(inside.begin(), inside.end(), other) != inside.end()) ++errors;
        inside.push_back(other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        auto it = std::find(inside.begin(), inside.end(), other);
        if (it == inside.end())
            ++errors;
        else
            inside.erase(it);
    }
};

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    auto circleBox = [](const ColliderShape& c, const ColliderShape& box) {
        Vector2 mn = box.Min(), mx = box.Max();
        Vector2 p{std::clamp(c.center.x, mn.x, mx.x), std::clamp(c.center.y, mn.y, mx.y)};
        return (c.center - p).SqrMagnitude() <= c.radius * c.radius;
    };
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float rr = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= rr * rr;
    }
    if (a.kind == Kind::Circle) return circleBox(a, b);
    if (b.kind == Kind::Circle) return circleBox(b, a);
    Vector2 amn = a.Min(), amx = a.Max(), bmn = b.Min(), bmx = b.Max();
    return amn.x <= bmx.x && bmn.x <= amx.x && amn.y <= bmx.y && bmn.y <= amx.y;
}

class PhysicsStepTest : public test::EngineTest {
  protected:
    struct Item {
        Collider2D* collider;
        PairLog* log;
        Vector2 velocity;
    };

    void SetUp() override {
        EngineTest::SetUp();
        Board();
    }
    // The benchmark's grid and layer matrix (set again after an Engine::Reset).
    static void Board() {
        Physics2D::SetGrid({-2, -2, 12, 15}, 1);
        for (auto [a, b] :
             {std::pair{kUnits, kUnits}, {kBullets, kBullets}, {kTowers, kTowers}, {kBullets, kTowers}})
            Physics2D::IgnoreLayerCollision(a, b);
    }

    Collider2D* Make(Vector2 at, float radius, int layer, bool trigger, Vector2 velocity,
                     Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("body", parent);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        Collider2D* c;
        if (radius > 0)
            c = go->AddComponent<CircleCollider2D>(radius);
        else
            c = go->AddComponent<BoxCollider2D>(Vector2{-radius, -radius * 0.5f});
        c->SetTrigger(trigger);
        items.push_back({c, go->AddComponent<PairLog>(), velocity});
        return c;
    }

    // Every pair that should touch, tested plainly, against what the step found and announced.
    void Check(int step) {
        int expected = 0;
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) {
                Collider2D* a = items[i].collider;
                Collider2D* b = items[j].collider;
                bool live = a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
                bool meet = !Physics2D::GetIgnoreLayerCollision(a->GetGameObject().Layer(),
                                                                b->GetGameObject().Layer());
                bool want = live && meet && (a->IsTrigger() || b->IsTrigger()) &&
                            Overlap(a->ComputeShape(), b->ComputeShape());
                expected += want;
                ASSERT_EQ(Physics2D::IsTouching(a, b), want) << "step " << step << " pair " << i << "-" << j;
                bool heard = std::find(items[i].log->inside.begin(), items[i].log->inside.end(), b) !=
                             items[i].log->inside.end();
                ASSERT_EQ(heard, want) << "step " << step << " pair " << i << "-" << j;
            }
        ASSERT_EQ(Physics2D::ContactCount(), expected) << "step " << step;
        for (const Item& item : items)
            ASSERT_EQ(item.log->errors, 0);
    }

    std::vector<Item> items;
};

// Units creep (a margin lasts several steps), bullets fly fast through them and off the board, towers
// stand still; some bodies ride on a moving parent (and a grandparent that turns now and then), some
// are boxes, radii, scales and layers change, colliders are switched off and on between steps; some
// steps follow one that moved nothing or only a carrier.
TEST_F(PhysicsStepTest, ShortcutsFindTheSamePairsAsTestingEveryPair) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-1, 9), y(-1, 12), unit(-1, 1);
    for (int i = 0; i < 12; ++i)
        Make({x(rng), y(rng)}, 1.5f, kTowers, true, {});
    Make({4, 5}, -2.0f, kTowers, true, {});  // a box tower
    // The units outnumber a quarter of the board's cells and the projectiles do not, so that the grid
    // of centres is met sorted both ways (by cells and by rows).
    for (int i = 0; i < 60; ++i)
        Make({x(rng), y(rng)}, 0.3f, kUnits, false, {unit(rng) * 0.03f, unit(rng) * 0.03f});
    for (int i = 0; i < 30; ++i)
        Make({x(rng), y(rng)}, i % 5 == 0 ? -0.4f : 0.15f, kBullets, true,
             {unit(rng) * 0.4f, unit(rng) * 0.4f});
    // A carrier moving its children (whose own positions never change), itself carried now and then by
    // a convoy; the children's world placement is at times read between steps, as drawing would.
    GameObject* convoy = GameObject::Create("convoy");
    GameObject* carrier = GameObject::Create("carrier", &convoy->GetTransform());
    std::vector<Transform*> carried;
    for (int i = 0; i < 4; ++i)
        carried.push_back(
            &Make({1.0f + i, 3}, 0.3f, kUnits, false, {}, &carrier->GetTransform())->GetTransform());
    Physics2D::Simulate();
    ASSERT_NO_FATAL_FAILURE(Check(-1));
    for (int step = 0; step < 400; ++step) {
        // Now and then nothing but the carriers moves (at times only the convoy).
        const bool still = step % 6 == 3;
        for (Item& item : items) {
            if (still) break;
            Transform& t = item.collider->GetTransform();
            Vector3 p = t.LocalPosition();
            if (item.velocity.SqrMagnitude() == 0) continue;
            Vector2 next{p.x + item.velocity.x, p.y + item.velocity.y};
            if (next.x < -4 || next.x > 12 || next.y < -4 || next.y > 15) next = {x(rng), y(rng)};
            t.SetLocalPosition({next.x, next.y, 0});
        }
        if (step % 5 != 4 && step % 12 != 3)
            carrier->GetTransform().SetLocalPosition(
                {std::sin(step * 0.05f) * 3, std::cos(step * 0.03f) * 2, 0});
        if (step % 3 == 0) convoy->GetTransform().SetLocalPosition({std::sin(step * 0.02f), 0, 0});
        if (step % 9 == 4)  // the convoy turns a while, carrying its riders round with it
            convoy->GetTransform().SetLocalEulerAngles({0, 0, step % 2 ? 0.0f : 20.0f});
        if (step % 4 == 1)
            for (Transform* t : carried)
                (void)t->Position();
        if (step % 7 == 3) {
            Item& item = items[rng() % items.size()];
            item.collider->SetEnabled(!item.collider->Enabled());
        }
        if (step % 11 == 5)
            if (auto* c = dynamic_cast<CircleCollider2D*>(items[rng() % items.size()].collider))
                c->SetRadius(c->Radius() * (step % 2 ? 1.3f : 0.8f));
        if (step % 13 == 6) {
            Transform& t = items[rng() % items.size()].collider->GetTransform();
            t.SetLocalScale(step % 2 ? Vector3{1.2f, 0.9f, 1} : Vector3{1, 1, 1});
        }
        if (step % 17 == 8) {
            // A unit turns into a projectile (which towers ignore) and back.
            GameObject& go = items[13 + rng() % 60].collider->GetGameObject();
            go.SetLayer(go.Layer() == kUnits ? kBullets : kUnits);
        }
        Physics2D::Simulate();
        ASSERT_NO_FATAL_FAILURE(Check(step));
        if (step % 10 == 0) {  // another step with nothing moved, as a frame's second fixed step
            Physics2D::Simulate();
            ASSERT_NO_FATAL_FAILURE(Check(step));
        }
    }
}

// The cases the shortcuts are most likely to get wrong, each moved by hand across a boundary: an edge
// stepping a hair across a cell border into a range (or landing exactly on the border, or just short of
// it), a unit inside its margin while a bullet flies into it, a child moved only by its parent, and a
// collider switched off and on again between two steps. Cells are one unit wide with borders on whole x.
struct EdgeCase {
    const char* name;
    Vector2 unitAt;
    float unitRadius;  // negative: a box this wide and half as high
    Vector2 otherAt;
    float otherRadius;  // likewise
    int otherLayer;
    bool parented;  // the unit rides on a parent, which is what moves
    Vector2 move;   // how far the unit (or its parent) moves before the last step
    Vector2 otherMove;
    bool toggle;  // the unit's collider is switched off and on again before the last step
    bool touchingAfter;
};

TEST_F(PhysicsStepTest, EdgesOfTheShortcuts) {
    // clang-format off
    const EdgeCase cases[] = {
        // Right edge 2.99 to 3.01; centres 2.31 then 2.29 apart, the reach being 2.3.
        {"a hair across a cell border into a range", {2.69f, 0.5f}, 0.3f, {5.0f, 0.5f}, 2.0f, kTowers, false,
         {0.02f, 0}, {}, false, true},
        {"a hair across a cell border, still outside", {2.69f, 0.5f}, 0.3f, {5.02f, 0.5f}, 2.0f, kTowers, false,
         {0.02f, 0}, {}, false, false},
        // Boxes [2.25, 2.75] against [3, 5]: moved by 0.25 the edges meet exactly on the border.
        {"a box edge onto a border and a range's edge", {2.5f, 0.5f}, -0.5f, {4, 0.5f}, -2.0f, kTowers, false,
         {0.25f, 0}, {}, false, true},
        {"a box edge just short of the border", {2.5f, 0.5f}, -0.5f, {4, 0.5f}, -2.0f, kTowers, false,
         {0.2499f, 0}, {}, false, false},
        {"within its margin while a bullet flies in", {2.5f, 2.5f}, 0.3f, {5, 2.5f}, 0.15f, kBullets, false,
         {0.001f, 0}, {-2.2f, 0}, false, true},
        // Within its cell, a hair from a range's edge (watched rather than bounding the margin).
        {"a hair into a range, within its margin", {2.5f, 0.5f}, 0.3f, {4.81f, 0.5f}, 2.0f, kTowers, false,
         {0.02f, 0}, {}, false, true},
        {"a hair out of a range, within its margin", {2.5f, 0.5f}, 0.3f, {4.79f, 0.5f}, 2.0f, kTowers, false,
         {-0.02f, 0}, {}, false, false},
        {"a hair short of a range, within its margin", {2.5f, 0.5f}, 0.3f, {4.81f, 0.5f}, 2.0f, kTowers, false,
         {0.005f, 0}, {}, false, false},
        {"moved by its parent only", {0.5f, 0.5f}, 0.3f, {3, 0.5f}, 1.0f, kTowers, true, {1.5f, 0}, {}, false,
         true},
        {"parent moves it out", {2.5f, 0.5f}, 0.3f, {3, 0.5f}, 1.0f, kTowers, true, {-2.0f, 0}, {}, false, false},
        {"switched off and on, inside", {2.5f, 0.5f}, 0.3f, {3, 0.5f}, 1.0f, kTowers, false, {}, {}, true, true},
        {"switched off and on, moved out", {2.5f, 0.5f}, 0.3f, {3, 0.5f}, 1.0f, kTowers, false, {-3, 0}, {}, true,
         false},
    };
    // clang-format on
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        items.clear();
        Board();
        GameObject* parent = GameObject::Create("parent");
        Collider2D* otherCollider = Make(c.otherAt, c.otherRadius, c.otherLayer, true, {});
        Collider2D* unitCollider =
            Make(c.unitAt, c.unitRadius, kUnits, false, {}, c.parented ? &parent->GetTransform() : nullptr);
        Physics2D::Simulate();
        Physics2D::Simulate();  // a quiet step, so that margins are known
        ASSERT_NO_FATAL_FAILURE(Check(0));
        Transform& moved = c.parented ? parent->GetTransform() : unitCollider->GetTransform();
        moved.SetPosition(moved.Position() + Vector3(c.move));
        Transform& ot = otherCollider->GetTransform();
        ot.SetPosition(ot.Position() + Vector3(c.otherMove));
        if (c.toggle) {
            unitCollider->SetEnabled(false);
            unitCollider->SetEnabled(true);
        }
        Physics2D::Simulate();
        ASSERT_NO_FATAL_FAILURE(Check(1));
        EXPECT_EQ(Physics2D::IsTouching(unitCollider, otherCollider), c.touchingAfter);
    }
}

// A collider added under a parent that has moved since anyone last read where it is, then carried by
// that parent alone (no other body moving), is seen where the parent takes it; so is one whose parent
// is then put under another that alone carries it.
TEST_F(PhysicsStepTest, AColliderCarriedOnlyByItsAncestorsFollowsThem) {
    GameObject* tower = GameObject::Create("tower");
    tower->GetTransform().SetLocalPosition({3, 0.5f, 0});
    auto* range = tower->AddComponent<CircleCollider2D>(1.0f);
    range->SetTrigger(true);
    Physics2D::Simulate();
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({-5, 0.5f, 0});
    GameObject* child = GameObject::Create("unit", &parent->GetTransform());
    auto* unit = child->AddComponent<CircleCollider2D>(0.3f);
    Physics2D::Simulate();
    EXPECT_FALSE(Physics2D::IsTouching(unit, range));
    parent->GetTransform().SetLocalPosition({3, 0.5f, 0});
    Physics2D::Simulate();
    EXPECT_TRUE(Physics2D::IsTouching(unit, range));
    GameObject* carrier = GameObject::Create("carrier");
    parent->GetTransform().SetParent(&carrier->GetTransform(), false);
    Physics2D::Simulate();
    EXPECT_TRUE(Physics2D::IsTouching(unit, range));
    carrier->GetTransform().SetLocalPosition({-4, 0, 0});
    Physics2D::Simulate();
    EXPECT_FALSE(Physics2D::IsTouching(unit, range));
    carrier->GetTransform().SetLocalPosition({0, 0, 0});
    Physics2D::Simulate();
    EXPECT_TRUE(Physics2D::IsTouching(unit, range));
}

// A unit sitting in a range changes to a layer that ranges ignore: the pair ends at the next step, margin
// or not, and comes back when it changes back.
TEST_F(PhysicsStepTest, ALayerChangeEndsPairsTheNewLayerDoesNotMeet) {
    Collider2D* tower = Make({4, 0.5f}, 2.0f, kTowers, true, {});
    Collider2D* unit = Make({2.5f, 0.5f}, 0.3f, kUnits, false, {});
    for (int i = 0; i < 3; ++i) {  // creeping, so that it is tested against a quiet layer: a margin
        Transform& t = unit->GetTransform();
        t.SetPosition(t.Position() + Vector3{0.001f, 0, 0});
        Physics2D::Simulate();
    }
    ASSERT_TRUE(Physics2D::IsTouching(unit, tower));
    unit->GetGameObject().SetLayer(kBullets);
    Physics2D::Simulate();
    EXPECT_FALSE(Physics2D::IsTouching(unit, tower));
    ASSERT_NO_FATAL_FAILURE(Check(0));
    unit->GetGameObject().SetLayer(kUnits);
    Physics2D::Simulate();
    EXPECT_TRUE(Physics2D::IsTouching(unit, tower));
    ASSERT_NO_FATAL_FAILURE(Check(1));
}

}  // namespace
}  // namespace lf
