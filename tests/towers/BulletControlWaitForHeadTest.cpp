// The delayed launcher: the muzzle flash first, the bullet 0.1 s of game time later; a bullet reserved
// while it waits; a target gone during the wait never flown at.
#include <algorithm>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/launchers/BulletControlWaitForHead.h"

namespace {

using lf::test::FakeUnit;

// The owner sits at the origin and doubles as the fire point. Shoot() sends one shot whose
// callbacks count into hits, begins, losts and afters, while ActiveBullets() tells whether a
// bullet has left yet.
class BulletControlWaitForHeadTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        lf::GameObject* owner = lf::GameObject::Create("Launcher");
        launcher = owner->AddComponent<BulletControlWaitForHead>();
        lf::Transform* parent = &lf::GameObject::Find("SceneObj/BulletParent")->GetTransform();
        launcher->Init(lf::AssetStore::LoadTemplate(kBundle, "Bullet"),
                       lf::AssetStore::LoadTemplate(kBundle, "BulletHit"), parent, &owner->GetTransform(), 10,
                       1, 1, lf::AssetStore::LoadTemplate(kBundle, "BulletHead"), 0);
    }
    void Shoot(FakeUnit* target) {
        launcher->SetTarget(&target->GetTransform(), target,
                            HitAction(*launcher, [this](IUnit*, int, bool, lf::Vector3) { ++hits; }), false,
                            FlightAction(*launcher, [this] { ++begins; }),
                            FlightAction(*launcher, [this] { ++losts; }),
                            AfterAction(*launcher, [this](lf::Vector3) { ++afters; }));
    }
    // A bullet reserved by a waiting shot is still switched off, so it is in the list but not in
    // this count. Empty references are skipped.
    int ActiveBullets() const {
        return static_cast<int>(std::count_if(launcher->bulletEffectList.begin(),
                                              launcher->bulletEffectList.end(),
                                              [](const auto& b) { return b && b->ActiveInHierarchy(); }));
    }

    BulletControlWaitForHead* launcher = nullptr;
    int hits = 0, begins = 0, losts = 0, afters = 0;
};

TEST_F(BulletControlWaitForHeadTest, TheBulletLeavesTheFirePoint0_1SecondsAfterTheMuzzleFlash) {
    FakeUnit* target = MakeEnemy({3, 0, 0});
    Shoot(target);
    ASSERT_TRUE(launcher->muzzleEffect);
    EXPECT_TRUE(launcher->muzzleEffect->ActiveInHierarchy()) << "the flash at once";
    // The begin callback belongs to the flash, not to the bullet's departure 0.1 s later.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ActiveBullets(), 0);
    Step(4);  // 0.08 s
    EXPECT_EQ(ActiveBullets(), 0) << "still waiting";
    // The wait is five frames; checking after four and after six keeps rounding in the summed
    // frame times from deciding the result.
    Step(2);  // 0.12 s
    EXPECT_EQ(ActiveBullets(), 1) << "on its way";
    // It then homes as the base launcher's bullet does.
    StepSeconds(0.5);
    // Three cells at speed 10 take about 0.3 s, so 0.5 s is enough for the flight to end.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(losts, 0);
}

TEST_F(BulletControlWaitForHeadTest, TheWaitIsGameTimeAPauseHoldsTheBullet) {
    FakeUnit* target = MakeEnemy({3, 0, 0});
    Shoot(target);
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(ActiveBullets(), 0) << "paused: still waiting";
    SetTimeScale(0.5f);
    // At half speed a frame is worth 0.01 s: nine give 0.09 s, and two more give 0.11 s.
    Step(9);  // 0.09 s of game time
    EXPECT_EQ(ActiveBullets(), 0);
    Step(2);
    EXPECT_EQ(ActiveBullets(), 1) << "0.1 s of game time in 0.2 s";
}

TEST_F(BulletControlWaitForHeadTest, TwoShotsWithinTheWaitNeverShareOneBullet) {
    FakeUnit* target = MakeEnemy({3, 0, 0});
    Shoot(target);
    Step();
    Shoot(target);
    // The first shot's bullet is still inactive here, so choosing by the active flag alone would
    // hand it to both shots. The list has to grow instead.
    ASSERT_EQ(launcher->bulletEffectList.size(), 2u) << "the waiting shot's bullet is reserved";
    // The shots are now 0.14 s and 0.12 s old: both have left, and neither has had time to cover
    // the three cells.
    StepSeconds(0.12);
    EXPECT_EQ(ActiveBullets(), 2);
    StepSeconds(0.6);
    EXPECT_EQ(hits, 2);
    // Once both are spent, a later shot takes one of them again.
    Shoot(target);
    // A spent bullet is free again, so the third shot does not make the list grow.
    EXPECT_EQ(launcher->bulletEffectList.size(), 2u);
}

TEST_F(BulletControlWaitForHeadTest, ATargetGoneDuringTheWaitIsNeverFlownAt) {
    FakeUnit* target = MakeEnemy({3, 0, 0});
    Shoot(target);
    // Two frames are 0.04 s, so the target dies while the bullet is still waiting.
    Step(2);
    target->TakeDamage(1000, nullptr, false);
    StepSeconds(0.5);
    EXPECT_EQ(hits, 0);
    // The shot still closes through its callbacks, lost and after once each, so an owner waiting
    // on them is not left hanging.
    EXPECT_EQ(losts, 1);
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(ActiveBullets(), 0);
    // The bullet is still at the fire point, which shows that it never set out, not merely that it
    // missed.
    EXPECT_LT(lf::Vector3::Distance(launcher->bulletEffectList.front()->GetTransform().Position(), {0, 0, 0}),
              1e-4f);
}

}  // namespace
