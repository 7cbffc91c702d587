// The boomerang launcher: one full circle through the aim point and back in 1.2 s of game time, each unit
// struck once per throw, barriers struck and never stopping it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/launchers/BulletBoomerang.h"
#include "towers/launchers/BulletTrigger.h"

namespace {

using lf::test::FakeUnit;

class BulletBoomerangTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        lf::GameObject* owner = lf::GameObject::Create("Thrower");
        launcher = owner->AddComponent<BulletBoomerang>();
        lf::Transform* parent = &lf::GameObject::Find("SceneObj/BulletParent")->GetTransform();
        launcher->Init(lf::AssetStore::LoadTemplate("ABPrefab/Tower/T303", "Bullet"),
                       lf::AssetStore::LoadTemplate("ABPrefab/Tower/T303", "BulletHit"), parent,
                       &owner->GetTransform(), 5, 1, 1, nullptr, 0);
    }
    // Throws at `aim` and records the bullet's place each frame until the throw is over; `each` runs
    // before every frame.
    void Throw(lf::Vector3 aim, const std::function<void(int frame)>& each = {}) {
        launcher->SetTarget(
            aim, nullptr,
            HitAction(*launcher, [this](IUnit* unit, int, bool, lf::Vector3) { struck.push_back(unit); }),
            false, nullptr, nullptr, FlightAction(*launcher, [this] { ++afters; }));
        lf::GameObject* bullet = launcher->bulletEffectList.front().Get();
        for (int frame = 0; frame < 200 && afters == 0; ++frame) {
            if (each) each(frame);
            Step();
            if (bullet->ActiveInHierarchy()) path.push_back(bullet->GetTransform().Position());
        }
    }

    BulletBoomerang* launcher = nullptr;
    std::vector<lf::Vector3> path;
    std::vector<IUnit*> struck;
    int afters = 0;
};

TEST_F(BulletBoomerangTest, ItsBulletCarriesARelay) {
    ASSERT_FALSE(launcher->bulletEffectList.empty());
    EXPECT_NE(launcher->bulletEffectList.front()->GetComponent<BulletTrigger>(), nullptr);
}

TEST_F(BulletBoomerangTest, OneCircleThroughTheAimPointAndBackIn1_2Seconds) {
    Throw({4, 0, 0});
    ASSERT_EQ(afters, 1);
    // The first turning frame follows the frame of the throw; 60 frames of 0.02 s make 1.2 s.
    ASSERT_GE(path.size(), 60u);
    EXPECT_LE(path.size(), 62u);
    // Half-way, 0.6 s in, it passes the aim point.
    const std::size_t nearest =
        std::min_element(path.begin(), path.end(),
                         [](lf::Vector3 a, lf::Vector3 b) {
                             return lf::Vector3::Distance(a, {4, 0, 0}) < lf::Vector3::Distance(b, {4, 0, 0});
                         }) -
        path.begin();
    EXPECT_NEAR(static_cast<double>(nearest), 30, 1.5);
    EXPECT_LT(lf::Vector3::Distance(path[nearest], {4, 0, 0}), 0.1f);
    // On the circle of radius 2 about the midpoint, turning counter-clockwise (down first from the left).
    for (const lf::Vector3& at : path)
        EXPECT_NEAR(lf::Vector3::Distance(at, {2, 0, 0}), 2, 1e-3);
    EXPECT_LT(path[5].y, 0);
    // Back at the thrower and switched off.
    lf::GameObject* bullet = launcher->bulletEffectList.front().Get();
    EXPECT_FALSE(bullet->ActiveInHierarchy());
    EXPECT_LT(lf::Vector3::Distance(bullet->GetTransform().Position(), {0, 0, 0}), 1e-4f);
}

TEST_F(BulletBoomerangTest, TheNegativeLauncherTurnsTheOtherWay) {
    launcher->negative = true;
    Throw({4, 0, 0});
    ASSERT_GT(path.size(), 5u);
    EXPECT_GT(path[5].y, 0);
}

TEST_F(BulletBoomerangTest, TheCircleCentreFollowsTheAimPoint) {
    struct Case {
        const char* name;
        lf::Vector3 aim;
        lf::Vector3 centre;
    };
    const Case cases[] = {
        {"far: the midpoint", {4, 0, 0}, {2, 0, 0}},
        {"near: 1.5 towards the aim", {1, 0, 0}, {1.5f, 0, 0}},
        {"near, below", {0, -1, 0}, {0, -1.5f, 0}},
        {"at the fire point itself: to the right, not a zero circle", {0, 0, 0}, {1.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        const lf::Vector3 centre = BulletBoomerang::CircleCentre({0, 0, 0}, c.aim);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-5) << c.name;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-5) << c.name;
    }
}

TEST_F(BulletBoomerangTest, AThrowAtItsOwnFirePointStillFliesItsCircle) {
    Throw({0, 0, 0});
    ASSERT_GE(path.size(), 60u);
    float farthest = 0;
    for (const lf::Vector3& at : path)
        farthest = std::max(farthest, lf::Vector3::Distance(at, {0, 0, 0}));
    EXPECT_NEAR(farthest, 3, 0.05);
}

TEST_F(BulletBoomerangTest, AUnitTouchedTwiceInOneThrowIsStruckOnceAndABarrierDoesNotStopIt) {
    // An enemy at the aim point (passed after 0.6 s) that then steps where the bullet comes by again
    // (its top, after 0.9 s); a barrier on the way (its bottom, after 0.3 s).
    FakeUnit* enemy = MakeEnemy({4, 0, 0});
    Barrier* barrier = MakeBarrier({2, -2, 0}, 1000);
    Throw({4, 0, 0}, [enemy](int frame) {
        if (frame == 38) enemy->GetTransform().SetPosition({2, 2, 0});
    });
    ASSERT_EQ(afters, 1);
    EXPECT_EQ(std::count(struck.begin(), struck.end(), static_cast<IUnit*>(enemy)), 1);
    EXPECT_EQ(std::count(struck.begin(), struck.end(), static_cast<IUnit*>(barrier)), 1);
    EXPECT_GE(path.size(), 60u) << "the barrier did not stop the throw";

    // The next throw strikes it again.
    struck.clear();
    afters = 0;
    path.clear();
    enemy->GetTransform().SetPosition({4, 0, 0});
    Throw({4, 0, 0});
    EXPECT_EQ(std::count(struck.begin(), struck.end(), static_cast<IUnit*>(enemy)), 1);
}

TEST_F(BulletBoomerangTest, TheRelayReportingOneUnitTwiceInAThrowStrikesItOnce) {
    // Without the once-per-throw rule the unit walking into the circle again would be struck twice.
    FakeUnit* enemy = MakeEnemy({9, 9, 0});
    int reports = 0;
    Throw({4, 0, 0}, [&](int frame) {
        if (frame != 10 && frame != 40) return;
        ++reports;
        launcher->SendDamage(enemy, 0, false, {});
    });
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(std::count(struck.begin(), struck.end(), static_cast<IUnit*>(enemy)), 1);
}

TEST_F(BulletBoomerangTest, AtDoubleGameSpeedTheThrowTakesHalfTheRealTime) {
    SetTimeScale(2);
    Throw({4, 0, 0});
    EXPECT_GE(path.size(), 30u);
    EXPECT_LE(path.size(), 32u);
}

}  // namespace
