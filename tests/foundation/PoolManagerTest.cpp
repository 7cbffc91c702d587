/*
 * Checks how game objects are copied from templates, recycled in timed batches and, for bullets,
 * kept for reuse by id. Get makes a copy and Recycle either destroys it soon or leaves it in
 * recycleList for the flush that runs every quarter second of game time. GetBullet and
 * RecycleBullet go through bulletQueue instead, which the flush leaves alone. The end flag makes
 * both ways of recycling destroy at once. The last test covers the shared wait objects of
 * Yielders.
 */
#include "foundation/pools/PoolManager.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/Yielders.h"
#include "tests/support/EngineTest.h"

namespace {

class PoolManagerTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = lf::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        board = lf::GameObject::Create("Board");
        // The board's offset of 10 and the template's own position (1, 2, 0) differ, so local and
        // world placement give different results below.
        board->GetTransform().SetPosition({10, 0, 0});
        enemy = lf::GameObject::CreateTemplate("Enemy");
        enemy->GetTransform().SetLocalPosition({1, 2, 0});
        bullet = lf::GameObject::CreateTemplate("Bullet");
    }
    PoolManager* pool = nullptr;
    lf::GameObject* board = nullptr;
    lf::GameObject* enemy = nullptr;
    lf::GameObject* bullet = nullptr;
};

TEST_F(PoolManagerTest, GetNamesAndPlacesTheCopy) {
    EXPECT_EQ(PoolManager::Instance(), pool);
    // With false the template's position counts as local to the parent: 10 + 1 = 11 in x. With
    // true, further down, it is kept as a world position, so x stays 1 under the same parent.
    lf::GameObject* local = pool->Get(enemy, &board->GetTransform(), "_7", false);
    EXPECT_EQ(local->Name(), "Enemy_7");
    EXPECT_EQ(local->GetTransform().Position(), (lf::Vector3{11, 2, 0}));
    lf::GameObject* world = pool->Get(enemy, &board->GetTransform(), "", true);
    EXPECT_EQ(world->Name(), "Enemy");
    EXPECT_EQ(world->GetTransform().Parent(), &board->GetTransform());
    EXPECT_EQ(world->GetTransform().Position(), (lf::Vector3{1, 2, 0}));
}

TEST_F(PoolManagerTest, FlushEveryQuarterSecondOfGameTimeHeldWhilePaused) {
    // 0.05 s frames: the flush routine started with the pool at time 0 ends its waits at 0.25, 0.5, ...
    constexpr double dt = 0.05;
    // Held in a Ref because the object is destroyed during the test, and a raw pointer could not
    // show that.
    lf::Ref<lf::GameObject> a(pool->Get(enemy, nullptr, "", false));
    pool->Recycle(a.Get(), false);
    Step(4, dt);  // 0.20 s
    EXPECT_TRUE(a);
    EXPECT_TRUE(a->ActiveSelf());  // it waits where it is, active
    Step(1, dt);                   // 0.25 s: the batch
    EXPECT_FALSE(a);

    // Recycled just after the batch at 0.25 s, so it has to wait for the next one at 0.50 s.
    lf::Ref<lf::GameObject> b(pool->Get(enemy, nullptr, "", false));
    pool->Recycle(b.Get(), false);
    SetTimeScale(0);
    // The 100 frames of 0.05 s add nothing to game time, which stays at 0.25 s. Five more frames
    // after the pause are what reach 0.50 s.
    Step(100, dt);  // five real seconds paused
    EXPECT_TRUE(b);
    SetTimeScale(1);
    Step(4, dt);  // 0.45 s of game time
    EXPECT_TRUE(b);
    Step(1, dt);  // 0.50 s
    EXPECT_FALSE(b);
}

TEST_F(PoolManagerTest, RecycleNowOrAfterTheEndFlagIsImmediate) {
    lf::Ref<lf::GameObject> now(pool->Get(enemy, nullptr, "", false));
    pool->Recycle(now.Get(), true);
    Step(1, 0.01);
    EXPECT_FALSE(now);

    pool->end = true;
    lf::Ref<lf::GameObject> late(pool->Get(enemy, nullptr, "", false));
    // With time stopped no batch can come due, so the object can only vanish because the end flag
    // skips the waiting list.
    SetTimeScale(0);  // a paused battle being left
    pool->Recycle(late.Get(), false);
    Step(1, 0.01);
    EXPECT_FALSE(late);
    EXPECT_TRUE(pool->recycleList.empty());
}

TEST_F(PoolManagerTest, BulletQueuesPerId) {
    lf::GameObject* tower = lf::GameObject::Create("Tower");
    tower->GetTransform().SetPosition({3, 3, 0});
    lf::GameObject* b1 = pool->GetBullet(1, bullet, &tower->GetTransform(), "_1", true);
    lf::GameObject* b2 = pool->GetBullet(2, bullet, &tower->GetTransform(), "_2", true);
    EXPECT_EQ(b1->Name(), "Bullet_1");
    b1->GetTransform().SetPosition({7, 7, 0});
    b2->GetTransform().SetPosition({4, 4, 0});
    // A recycled bullet is switched off and moved under the pool, and it waits in the queue of the
    // id given here.
    pool->RecycleBullet(1, b1, false);
    pool->RecycleBullet(2, b2, false);
    EXPECT_FALSE(b1->ActiveSelf());
    EXPECT_EQ(b1->GetTransform().Parent(), &pool->GetTransform());
    Step(20);  // queued projectiles are never flushed
    ASSERT_TRUE(lf::Ref<lf::GameObject>(b1));

    // The order matters: the first request for id 1 takes b1 and empties that queue, so the second
    // must make a new copy. Id 3 never had a queue and gets a new copy too. Id 2 comes first to
    // show that b2 is not mixed up with b1.
    struct Case {
        int id;
        lf::GameObject* expected;  // nullptr: a new copy
        bool reset;
    } cases[] = {{2, b2, false}, {1, b1, true}, {1, nullptr, true}, {3, nullptr, false}};
    lf::GameObject* other = lf::GameObject::Create("OtherTower");
    other->GetTransform().SetPosition({-5, 1, 0});
    for (const Case& c : cases) {
        lf::GameObject* got = pool->GetBullet(c.id, bullet, &other->GetTransform(), "", c.reset);
        ASSERT_NE(got, nullptr);
        if (c.expected) {
            EXPECT_EQ(got, c.expected) << c.id;
            EXPECT_FALSE(got->ActiveSelf());  // the launcher activates it
        } else {
            EXPECT_NE(got, b1);
            EXPECT_NE(got, b2);
        }
        EXPECT_EQ(got->GetTransform().Parent(), &other->GetTransform());
        if (c.expected && c.reset) {
            // A reset puts the reused bullet at its new parent's origin, so b1 loses the (7, 7, 0)
            // it was recycled with.
            EXPECT_EQ(got->GetTransform().LocalPosition(), (lf::Vector3{0, 0, 0})) << c.id;
        }
    }
    // b2 came back without a reset: it kept its world position under the new parent.
    EXPECT_EQ(b2->GetTransform().Position(), (lf::Vector3{4, 4, 0}));

    // From here a recycled bullet is destroyed instead of queued, so its queue stays empty.
    pool->end = true;
    lf::Ref<lf::GameObject> last(b1);
    pool->RecycleBullet(1, b1, false);
    Step();
    EXPECT_FALSE(last);
    EXPECT_TRUE(pool->bulletQueue[1].empty());
}

TEST_F(PoolManagerTest, YieldersShareWaitsByLength) {
    auto quarter = Yielders::GetWaitForSeconds(0.25f);
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.25f), quarter);
    // The two lengths are different floats, yet a millionth of a second apart is close enough to
    // share one wait; 0.3 is not.
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.250001f), quarter);
    EXPECT_NE(Yielders::GetWaitForSeconds(0.3f), quarter);
    EXPECT_EQ(Yielders::EndOfFrame(), Yielders::EndOfFrame());
    EXPECT_EQ(Yielders::FixedUpdate(), Yielders::FixedUpdate());
    // The counter also rises while sharing is off: one GetWaitForSeconds and two EndOfFrame calls
    // follow, hence the 3. With sharing off, equal requests give separate objects.
    const int counted = Yielders::_internalCounter;
    Yielders::Enabled = false;
    EXPECT_NE(Yielders::GetWaitForSeconds(0.25f), quarter);
    EXPECT_NE(Yielders::EndOfFrame(), Yielders::EndOfFrame());
    EXPECT_EQ(Yielders::_internalCounter, counted + 3);
    Yielders::ClearWaitForSeconds();
    EXPECT_EQ(Yielders::CachedWaitCount(), 0);
}

}  // namespace
