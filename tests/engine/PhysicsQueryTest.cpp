/*
 * Checks what Physics2D answers when asked directly, with casts, rays and overlaps against
 * circles, boxes and tile maps. Colliders are placed, asked about and compared by object name, so
 * that where several are found a wrong order fails as surely as a missing hit. Queries must see
 * moved transforms, switched-off objects and changed tiles at once, without a step in between,
 * while enter and exit callbacks come with the next step.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

class PhysicsQueryTest : public test::EngineTest {
  protected:
    Collider2D* Circle(const char* name, Vector2 at, float radius, int layer = 8, const char* tag = "Enemy") {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->GetTransform().SetPosition(at);
        return go->AddComponent<CircleCollider2D>(radius);
    }
    Collider2D* Box(const char* name, Vector2 at, Vector2 size, int layer = 8, const char* tag = "Barrier") {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->GetTransform().SetPosition(at);
        return go->AddComponent<BoxCollider2D>(size);
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits)
            out.push_back(h.collider->GetGameObject().Name());
        return out;
    }
    // Each entry is dereferenced, so a list with null entries, such as the prefilled one given to
    // OverlapCircleNonAlloc below, must not come here.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (const auto* c : found)
            out.push_back(c->GetGameObject().Name());
        return out;
    }
};

using List = std::vector<std::string>;

TEST_F(PhysicsQueryTest, CircleCastReturnsEveryHitNearestFirstWithinTheMask) {
    Circle("far", {6, 0}, 0.25f);
    Circle("near", {2, 0}, 0.25f);
    Box("wall", {4, 0}, {1, 1});
    Circle("other layer", {3, 0}, 0.25f, 9);
    Circle("beside", {3, 0.6f}, 0.25f);  // 0.6 off the line: touched by a cast of radius 0.4
    Circle("behind", {-2, 0}, 0.25f);    // behind the origin
    uint32_t mask = 1u << 8;
    // The cast stops where the two rims meet. For beside the radii add up to 0.65 and it lies 0.6
    // off the line, so contact is sqrt(0.4225 - 0.36) = 0.25 before x = 3, at 2.75: ahead of the
    // wall at 3.1, with far following at 5.35.
    auto hits = Physics2D::CircleCastAll({0, 0}, 0.4f, {1, 0}, 30, mask);
    EXPECT_EQ(Names(hits), (List{"near", "beside", "wall", "far"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 2 - 0.65f, 1e-4);
    EXPECT_NEAR(hits[2].distance, 3.5f - 0.4f, 1e-4);  // the wall's face at x = 3.5
    EXPECT_EQ(hits[2].normal, (Vector2{-1, 0}));
    EXPECT_EQ(hits[2].collider->Tag(), "Barrier");
    // The one on layer 9 is touched at 3 - 0.65 = 2.35, which puts it between near at 1.35 and
    // beside at 2.75.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.4f, {1, 0}, 30, (1u << 8) | (1u << 9))),
              (List{"near", "other layer", "beside", "wall", "far"}));
    // A shorter cast stops short of the far ones; the first hit alone is the nearest.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.4f, {1, 0}, 3.2f, mask)),
              (List{"near", "beside", "wall"}));
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.4f, {1, 0}, 30, mask).collider->GetGameObject().Name(), "near");
}

TEST_F(PhysicsQueryTest, CircleCastAroundABoxCorner) {
    Box("box", {1.5f, 0.5f}, {1, 1});  // [1, 2] x [0, 1]
    // A circle of 0.5 moving along y = 1.3 first touches the corner (1, 1): 0.4 before x = 1.
    RaycastHit2D hit = Physics2D::CircleCast({0, 1.3f}, 0.5f, {1, 0});
    ASSERT_TRUE(hit);
    // The 0.4 is sqrt(0.25 - 0.09). A box merely grown by the radius would be hit at 0.5, so this
    // tells a rounded corner from a square one.
    EXPECT_NEAR(hit.distance, 0.6f, 1e-4);
    EXPECT_NEAR(hit.point.x, 1, 1e-4);
    EXPECT_NEAR(hit.point.y, 1, 1e-4);
    EXPECT_FALSE(Physics2D::CircleCast({0, 1.6f}, 0.5f, {1, 0}));  // passes above the corner
}

TEST_F(PhysicsQueryTest, PointRaysFindWhatHoldsThePoint) {
    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        float distance;
        const char* expected;  // nullptr: no hit
        float at;
    };
    Box("seat", {0, 0}, {1, 1});
    Circle("unit", {3, 0}, 0.5f);
    // A zero direction asks what holds the point, edges included. The unit's rim is at x = 2.5, so
    // a ray from x = 1 needs 1.5: that length just reaches, 1.49 does not. A ray starting inside
    // hits at distance 0.
    const Case cases[] = {
        {"zero direction inside the box", {0.4f, -0.4f}, {0, 0}, 0, "seat", 0},
        {"zero direction on the box edge", {0.5f, 0}, {0, 0}, 0, "seat", 0},
        {"zero direction outside", {0.6f, 0}, {0, 0}, 0, nullptr, 0},
        {"ray to the unit", {1, 0}, {1, 0}, 10, "unit", 1.5f},
        {"ray just short", {1, 0}, {1, 0}, 1.49f, nullptr, 0},
        {"ray just long enough", {1, 0}, {1, 0}, 1.5f, "unit", 1.5f},
        {"ray starting inside", {3.2f, 0}, {-1, 0}, 10, "unit", 0},
        {"ray the other way", {1, 0}, {0, 1}, 10, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.at, 1e-4);
    }
}

TEST_F(PhysicsQueryTest, OverlapsAnswerNearestFirstAndHonourTriggersAndMasks) {
    Circle("a", {1, 0}, 0.2f);
    Circle("b", {0.5f, 0}, 0.2f);
    Collider2D* range = Circle("range", {-1, 0}, 0.5f, 10, "Tower");
    range->SetTrigger(true);
    // Nearness goes by centre, not by rim: the range's rim is 0.5 away and a's 0.8, yet a comes
    // first. Their centres are both 1 away, and a was made earlier.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)), (List{"b", "a", "range"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, 1u << 8)), (List{"b", "a"}));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)), (List{"b", "a"}));
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0})->GetGameObject().Name(), "a");
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0}), nullptr);
    std::vector<Collider2D*> reused{nullptr, nullptr, nullptr, nullptr};
    // The return value is the number found, not the length of the vector: b is in reach, while a
    // begins at 0.8.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.6f, reused, 1u << 8), 1);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.7f, 0}, {1, 0.2f})), (List{"b", "a"}));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    Collider2D* unit = Circle("unit", {0, 0}, 0.3f);
    // The step lets physics take in the old position; without it no stale one could be left to
    // find.
    Step();
    unit->GetTransform().SetPosition({5, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), unit);
    unit->GetGameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsQueryTest, ObjectsOffTheBoardAreFound) {
    Circle("cave", {-300, 40}, 1);
    Circle("shot", {250, -900}, 0.2f);
    EXPECT_EQ(Physics2D::OverlapPoint({-300.5f, 40})->GetGameObject().Name(), "cave");
    RaycastHit2D hit = Physics2D::Raycast({0, 40}, {-1, 0}, Physics2D::Infinity);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 299, 1e-3);
    // With no distance given, the cast must still reach the shot, 900 - 0.2 - 0.1 = 899.7 away.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({250, 0}, 0.1f, {0, -1})), (List{"shot"}));
}

TEST_F(PhysicsQueryTest, TileMapColliderFollowsItsTiles) {
    struct Listener : Component, ITriggerListener {
        int enters = 0, exits = 0;
        void OnTriggerEnter2D(Collider2D*) override { ++enters; }
        void OnTriggerExit2D(Collider2D*) override { ++exits; }
    };
    GameObject* map = GameObject::Create("roads");
    auto* tiles = map->AddComponent<Tilemap>();
    auto road = std::make_shared<Tile>(Tile{"road", nullptr, Color::White()});
    tiles->SetTile({0, 0}, road);
    tiles->SetTile({2, 0}, road);
    map->AddComponent<TilemapCollider2D>();
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 0.5f}));  // the gap between the tiles
    EXPECT_NEAR(Physics2D::Raycast({-1, 0.5f}, {1, 0}).distance, 1, 1e-4);
    // Starting in the gap, the ray meets the tile at x = 2; one box around both tiles would give
    // 0.
    EXPECT_NEAR(Physics2D::Raycast({1.5f, 0.5f}, {1, 0}).distance, 0.5f, 1e-4);
    // A trigger walking over the map hears it; clearing the tiles ends the pair.
    GameObject* walker = GameObject::Create("walker");
    walker->GetTransform().SetPosition({1.5f, 0.5f, 0});
    // The walker spans x from 1.3 to 1.7, inside the gap, so it starts with no contact. Its own
    // trigger flag is enough for callbacks; the map's is not set.
    walker->AddComponent<CircleCollider2D>(0.2f)->SetTrigger(true);
    auto* heard = walker->AddComponent<Listener>();
    Step();
    EXPECT_EQ(heard->enters, 0);
    // The tile appears under a walker that has not moved, so the map's change alone must bring the
    // enter.
    tiles->SetTile({1, 0}, road);
    Step();
    EXPECT_EQ(heard->enters, 1);
    tiles->ClearAllTiles();
    Step();
    EXPECT_EQ(heard->exits, 1);
    EXPECT_FALSE(Physics2D::OverlapPoint({0.5f, 0.5f}));
    // On a layer of its own, the walker crosses a map that stays as it is: onto a tile and off again.
    tiles->SetTile({0, 0}, road);
    walker->SetLayer(1);
    // Two steps before the move let the restored tile stop counting as a change; the walker is
    // still in the gap, so neither adds an enter.
    Step();
    Step();
    walker->GetTransform().SetPosition({0.5f, 0.5f, 0});
    Step();
    EXPECT_EQ(heard->enters, 2);
    walker->GetTransform().SetPosition({1.5f, 0.5f, 0});
    Step();
    EXPECT_EQ(heard->exits, 2);
}

}  // namespace
}  // namespace lf
