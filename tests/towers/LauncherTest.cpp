// The projectile launcher's flights and pooling, and the three collider relays.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/MapPoint.h"
#include "tests/towers/TowerFixture.h"
#include "towers/launchers/BulletControl.h"
#include "towers/launchers/BulletTrigger.h"
#include "towers/launchers/BulletTriggerBomb.h"
#include "towers/launchers/BulletTriggerOnceHit.h"

namespace {

using lf::test::FakeUnit;

// Records what a launcher or a relay reports; a component, so that its delegates watch it.
class Reports : public lf::Component {
  public:
    Reports() = default;
    // A copy takes over only the component part; its lists start empty and its counts at zero.
    Reports(const Reports& other) : lf::Component(other) {}
    std::vector<IUnit*> hits;
    std::vector<lf::Vector3> hitAt;
    std::vector<lf::Vector3> after;
    int lost = 0;
    int barrierHits = 0;
    int begun = 0;
    // The kind is checked on every report, so a launcher or relay that passes anything but 0 fails
    // the running test from inside the callback.
    void OnHit(IUnit* unit, int kind, bool, lf::Vector3 at) {
        EXPECT_EQ(kind, 0);
        hits.push_back(unit);
        hitAt.push_back(at);
    }
    void OnLost() { ++lost; }
    void OnAfter(lf::Vector3 at) { after.push_back(at); }
    void OnBarrier() { ++barrierHits; }
    void OnBegin() { ++begun; }
    HitAction Hit() { return {this, &Reports::OnHit}; }
    FlightAction Lost() { return {this, &Reports::OnLost}; }
    AfterAction After() { return {this, &Reports::OnAfter}; }
    FlightAction Barrier() { return {this, &Reports::OnBarrier}; }
    FlightAction Begin() { return {this, &Reports::OnBegin}; }
};

// The launcher fires from a child at the origin, so a target's x is roughly its distance. A test
// sets the launcher's public options first, then calls Init and then Shoot, and reads the outcome
// from Reports, the launcher's own lists and the pool's queues.
class LauncherTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        bulletPrefab = lf::GameObject::CreateTemplate("Bullet");
        hitPrefab = lf::GameObject::CreateTemplate("Hit");
        muzzlePrefab = lf::GameObject::CreateTemplate("Muzzle");
        lf::GameObject* owner = lf::GameObject::Create("Launcher");
        fire = lf::GameObject::Create("FirePosition", &owner->GetTransform());
        launcher = owner->AddComponent<BulletControl>();
        reports = lf::GameObject::Create("Reports")->AddComponent<Reports>();
        // The parent comes from the scene that the base SetUp builds. Borrowed objects hang under
        // it, so its child count tells how many are out.
        bulletParent = lf::GameObject::Find("SceneObj/BulletParent");
    }
    void Init(int bullets = 1, int hits = 1, bool withHit = true, float speed = 10) {
        launcher->Init(bulletPrefab, withHit ? lf::Ref<lf::GameObject>(hitPrefab) : nullptr,
                       &bulletParent->GetTransform(), &fire->GetTransform(), speed, bullets, hits,
                       muzzlePrefab, 0);
    }
    void Shoot(FakeUnit* target) {
        launcher->SetTarget(&target->GetTransform(), target, reports->Hit(), false, reports->Begin(),
                            reports->Lost(), reports->After());
    }
    // The pool files returned objects under the instance id of their template, so this counts the
    // ones parked for reuse, not those in flight.
    std::size_t Queued(lf::GameObject* prefab) { return pool->bulletQueue[prefab->GetInstanceID()].size(); }
    // Entries whose object has been destroyed are skipped, and a parked bullet is inactive, so
    // only bullets flying or staying are counted.
    int ActiveBullets() {
        int n = 0;
        for (const auto& bullet : launcher->bulletEffectList)
            n += bullet && bullet->ActiveInHierarchy();
        return n;
    }

    lf::GameObject* bulletPrefab = nullptr;
    lf::GameObject* hitPrefab = nullptr;
    lf::GameObject* muzzlePrefab = nullptr;
    lf::GameObject* fire = nullptr;
    lf::GameObject* bulletParent = nullptr;
    BulletControl* launcher = nullptr;
    Reports* reports = nullptr;
};

TEST_F(LauncherTest, ADeadOrMissingTargetStartsNothing) {
    Init();
    FakeUnit* dead = MakeEnemy({1, 0, 0}, 0);
    Shoot(dead);
    // Here the unit is alive but its transform is missing. This shot passes no begin callback, so
    // the begun count speaks for the dead target alone, while the hit and after lists cover both
    // shots.
    launcher->SetTarget(nullptr, MakeEnemy({1, 0, 0}), reports->Hit(), false, nullptr, nullptr,
                        reports->After());
    Step(5);
    EXPECT_EQ(reports->begun, 0);
    EXPECT_TRUE(reports->hits.empty());
    EXPECT_TRUE(reports->after.empty());
    EXPECT_EQ(ActiveBullets(), 0);
}

TEST_F(LauncherTest, ATargetWithinTheStopDistanceIsHitInTheFrameOfTheShot) {
    Init();
    // At 0.05 the target is already inside the stop distance of 0.1, so the whole flight ends
    // within SetTarget. The checks below therefore run without a Step.
    FakeUnit* near = MakeEnemy({0.05f, 0, 0});
    Shoot(near);
    ASSERT_EQ(reports->hits.size(), 1u) << "no frame has passed";
    EXPECT_EQ(reports->hits[0], near);
    EXPECT_EQ(reports->after.size(), 1u);
    EXPECT_EQ(ActiveBullets(), 0) << "parked at once without a stay";
}

TEST_F(LauncherTest, ABulletFliesOnGameTimeAndHitsAtItsArrivalPoint) {
    // At speed 10 a frame of 0.02 s moves the bullet 0.2. After the shot and three steps it has
    // flown 0.8 of the distance of 1, still outside the stop distance of 0.1.
    Init(1, 1, true, 10);
    FakeUnit* target = MakeEnemy({1, 0, 0.7f});
    Shoot(target);
    EXPECT_EQ(reports->begun, 1);
    Step(3);  // 0.08 s of flight so far (the frame of the shot moved it too)
    EXPECT_TRUE(reports->hits.empty());
    SetTimeScale(0);
    // Twenty frames would be far more than enough to arrive, so a missing hit shows that the
    // flight follows the time scale.
    Step(20);
    EXPECT_TRUE(reports->hits.empty()) << "paused";
    SetTimeScale(1);
    Step(7);
    ASSERT_EQ(reports->hits.size(), 1u);
    // The bullet may stop up to 0.1 short of the target, hence the tolerance of 0.11.
    EXPECT_NEAR(reports->hitAt[0].x, 1, 0.11);
    EXPECT_FLOAT_EQ(reports->hitAt[0].z, 0) << "flown to the hit position, at depth 0";
    ASSERT_EQ(reports->after.size(), 1u);
    EXPECT_NEAR(reports->after[0].x, reports->hitAt[0].x, 1e-6) << "the arrival point, not the fire position";
    ASSERT_EQ(launcher->hitEffectList.size(), 1u);
    EXPECT_TRUE(launcher->hitEffectList[0]->ActiveSelf());
    EXPECT_NEAR(launcher->hitEffectList[0]->GetTransform().Position().x, reports->hitAt[0].x, 1e-6);
}

TEST_F(LauncherTest, ATargetThatDiesInFlightIsLostAndItsObjectIsNeverHitAgain) {
    struct Case {
        const char* what;
        bool destroy;  // destroyed, or dead and then brought back as if reused
    } cases[] = {{"dies and is brought back", false}, {"is destroyed", true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // At speed 5 a frame covers 0.1, so the five steps below leave the bullet well short of
        // the target at 2, and the 40 later ones are more than it needs to arrive.
        Init(1, 1, true, 5);
        FakeUnit* target = MakeEnemy({2, 0, 0});
        Shoot(target);
        Step(5);
        // Read before the target moves: this is the point the bullet has to end at. A bullet that
        // still followed the object would end near y = 3 instead.
        const lf::Vector3 lastRead = target->GetHitPosition();
        target->GetTransform().SetPosition({2, 3, 0});
        if (c.destroy) {
            lf::DestroyImmediate(&target->GetGameObject());
        } else {
            target->running = false;
            // One frame with the unit not running is enough for the launcher to give it up for
            // good; without this step it would never see the unit dead.
            Step();
            target->running = true;  // the same object alive again, moved elsewhere
        }
        Step(40);
        EXPECT_TRUE(reports->hits.empty()) << c.what;
        EXPECT_EQ(reports->lost, 1) << c.what;
        ASSERT_EQ(reports->after.size(), 1u) << c.what;
        // Arrived within the stop distance of the last point read, not of the unit's new place.
        EXPECT_NEAR(reports->after[0].x, lastRead.x, 0.1001) << c.what;
        EXPECT_NEAR(reports->after[0].y, lastRead.y, 1e-4) << c.what;
        EXPECT_FALSE(launcher->hitEffectList[0]->ActiveSelf()) << c.what << ": no hit effect";
    }
}

TEST_F(LauncherTest, BulletsAreReusedAndABusyLauncherTakesMore) {
    // With a stay time, a bullet that has arrived remains active and is not free for the next shot
    // until the time is over.
    launcher->stayTime = 0.5f;
    Init(1, 0, true, 50);
    EXPECT_TRUE(launcher->hitEffectList.empty()) << "hit count 0: no hit effect ever";
    Shoot(MakeEnemy({0.05f, 0, 0}));
    EXPECT_EQ(ActiveBullets(), 1) << "it stays for 0.5 s";
    // The first bullet is still staying, so no free one is left and the launcher's list grows from
    // 1 to 2.
    Shoot(MakeEnemy({0.05f, 0.01f, 0}));
    EXPECT_EQ(launcher->bulletEffectList.size(), 2u) << "a second bullet for a shot during the stay";
    // Just past the stay of 0.5 s, so both bullets are parked again.
    StepSeconds(0.52);
    EXPECT_EQ(ActiveBullets(), 0);
    Shoot(MakeEnemy({0.05f, 0, 0}));
    EXPECT_EQ(launcher->bulletEffectList.size(), 2u) << "a free bullet is reused";
    // All three shots reported their hit, although a hit count of 0 leaves no effect to show.
    EXPECT_EQ(reports->hits.size(), 3u);
}

TEST_F(LauncherTest, ADestroyedLauncherGivesEverythingBackAndASecondInitFirst) {
    Init(2, 1);
    EXPECT_EQ(launcher->bulletEffectList.size(), 2u);
    // A second set-up returns what the first one took before taking anew.
    Init(3, 2);
    // The first set-up's two bullets went back to the queue and came out again, with one new
    // bullet making three. A queue that is not empty here would mean objects taken anew while
    // returned ones lay idle.
    EXPECT_EQ(Queued(bulletPrefab), 0u) << "the two returned are taken again";
    EXPECT_EQ(launcher->bulletEffectList.size(), 3u);
    EXPECT_EQ(launcher->hitEffectList.size(), 2u);
    int borrowed = 0;
    for (lf::Transform* child : bulletParent->GetTransform().Children())
        borrowed += child != nullptr;
    EXPECT_EQ(borrowed, 6) << "3 bullets, 2 hit effects and the muzzle, nothing left behind";
    Shoot(MakeEnemy({3, 0, 0}));  // one in flight
    lf::Destroy(&launcher->GetGameObject());
    // Destroy takes effect at the end of the frame, so the return to the pool can only be checked
    // after a step.
    Step();
    // The bullet in flight is counted too: being destroyed in mid-flight does not cost the pool an
    // object.
    EXPECT_EQ(Queued(bulletPrefab), 3u);
    EXPECT_EQ(Queued(hitPrefab), 2u);
    EXPECT_EQ(Queued(muzzlePrefab), 1u);
    EXPECT_EQ(bulletParent->GetTransform().ChildCount(), 0);
}

TEST_F(LauncherTest, TheSpinStepFollowsTheGameSpeedPerFrame) {
    launcher->AutoRotatoin = true;
    // The spin turns the bullet's first child and not the bullet itself, so the template needs
    // one.
    auto spinning = [] {
        lf::GameObject* bullet = lf::GameObject::CreateTemplate("SpinningBullet");
        lf::GameObject::Create("Blade", &bullet->GetTransform());
        return bullet;
    };
    bulletPrefab = spinning();
    // A speed of 1 towards a target 5 away keeps the bullet flying through both frames that are
    // measured.
    Init(1, 1, true, 1);
    TimeScaler::SetTimeScale(7, 2, false);
    Shoot(MakeEnemy({5, 0, 0}));
    lf::Transform* blade = launcher->bulletEffectList[0]->GetTransform().GetChild(0);
    const float first = blade->LocalEulerAngles().z;
    // No Step has run yet. At game speed 2 one frame turns the child by 180 degrees, a fixed step
    // per frame and not one worked out from the frame's length.
    EXPECT_FLOAT_EQ(first, 180) << "the frame of the shot turns it once";
    Step();
    // Two turns of 180 make 360, which may be read back as 360 or as 0; the remainder accepts
    // both.
    EXPECT_FLOAT_EQ(std::fmod(blade->LocalEulerAngles().z, 360.0f), 0) << "180 more, in one frame";
    // The time scale is shared beyond this launcher, so it is cleared before the test ends.
    TimeScaler::ClearTimeScale();
}

TEST_F(LauncherTest, DontDestroyBulletKeepsItsObjects) {
    launcher->DontDestroyBullet = true;
    Init(2, 1);
    lf::Destroy(&launcher->GetGameObject());
    Step();
    EXPECT_EQ(Queued(bulletPrefab), 0u);
    // Two bullets, one hit effect and the muzzle stay under the parent, and the queue above stays
    // empty: nothing is returned and nothing destroyed.
    EXPECT_EQ(bulletParent->GetTransform().ChildCount(), 4);
}

// These tests put a relay where it touches nothing, move it onto a unit or barrier and step once,
// since contacts are found in the step and not by the move. Reports receives what the relay passes
// on.
class RelayTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        reports = lf::GameObject::Create("Reports")->AddComponent<Reports>();
    }
    // A relay object with its trigger collider at `at`.
    template <class Relay>
    Relay* MakeRelay(lf::Vector3 at) {
        lf::GameObject* go = lf::GameObject::Create("Relay");
        go->GetTransform().SetPosition(at);
        auto* collider = go->AddComponent<lf::CircleCollider2D>();
        // Relay and barrier both have a radius of 0.2, so they touch within 0.4. Objects placed 1
        // apart are therefore met one at a time.
        collider->SetRadius(0.2f);
        collider->SetTrigger(true);
        return go->AddComponent<Relay>();
    }
    Barrier* MakeBarrier(lf::Vector3 at) {
        lf::GameObject* go = lf::GameObject::Create("Barrier");
        go->SetTag("Barrier");
        go->SetLayer(8);
        go->GetTransform().SetPosition(at);
        go->AddComponent<lf::CircleCollider2D>()->SetRadius(0.2f);
        auto* barrier = go->AddComponent<Barrier>();
        barrier->Init(0, 1, {0, 0, 0}, Barrier::SingleBreak{}, MapPoint(), 100);
        return barrier;
    }
    // Moves the relay onto `at` and runs the physics step that meets what is there.
    static void MoveTo(lf::Component* relay, lf::Vector3 at) { relay->GetTransform().SetPosition(at); }

    Reports* reports = nullptr;
};

TEST_F(RelayTest, OnlyTheFocusedBarrierFiresTheBarrierCallbackAfterItsReport) {
    // The focus decides only about the barrier callback, not about the report: both barriers are
    // reported in the first two cases, and the callback fires just for the focused one. Ignoring
    // barriers overrides the focus.
    struct Case {
        const char* what;
        bool noBarrier;
        bool focusSecond;
        int reports;
        int barrierHits;
    } cases[] = {
        {"two barriers reported, the focused one stops", false, true, 2, 1},
        {"no focus: never stopped", false, false, 2, 0},
        {"barriers ignored, even the focused one", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Barrier* first = MakeBarrier({1, 0, 0});
        Barrier* second = MakeBarrier({2, 0, 0});
        auto* relay = MakeRelay<BulletTrigger>({0, 0, 0});
        relay->SetTriggerAction(reports->Hit(), reports->Barrier());
        // An id of 0 stands for no focus.
        relay->SetVariant(false, c.focusSecond ? UnitId(second) : 0, c.noBarrier);
        reports->hits.clear();
        Step();
        MoveTo(relay, {1, 0, 0});
        Step();
        MoveTo(relay, {2, 0, 0});
        // Taken after the move but before its step. A count of 1 shows that the first barrier was
        // reported once and that moving alone reports nothing.
        const std::size_t before = reports->hits.size();
        Step();
        EXPECT_EQ(static_cast<int>(reports->hits.size()), c.reports) << c.what;
        EXPECT_EQ(reports->barrierHits, c.barrierHits) << c.what;
        if (c.reports == 2) {
            EXPECT_EQ(reports->hits[0], first) << c.what;
            EXPECT_EQ(reports->hits[1], second) << c.what;
            EXPECT_EQ(before, 1u) << c.what;
            EXPECT_FLOAT_EQ(reports->hitAt[1].x, 2) << c.what << ": the relay's own position";
        }
    }
}

TEST_F(RelayTest, AOnceHitRelayPassesItsIgnoredColliderAndReportsTheNext) {
    FakeUnit* ignored = MakeEnemy({1, 0, 0});
    FakeUnit* next = MakeEnemy({2, 0, 0});
    auto* relay = MakeRelay<BulletTriggerOnceHit>({0, 0, 0});
    relay->SetTriggerAction(UnitId(ignored), reports->Hit(), reports->Barrier());
    // Barriers are ignored and none is focused, so the callback counted below comes from the
    // enemy's report and not from a barrier.
    relay->SetVariant(true, 0, true);
    Step();
    MoveTo(relay, {1, 0, 0});
    // The relay touches only the ignored enemy here. That contact neither reports nor uses up the
    // single hit, which is still there for the next enemy.
    Step();
    EXPECT_TRUE(reports->hits.empty());
    EXPECT_EQ(reports->barrierHits, 0);
    MoveTo(relay, {2, 0, 0});
    Step();
    ASSERT_EQ(reports->hits.size(), 1u);
    EXPECT_EQ(reports->hits[0], next);
    EXPECT_EQ(reports->barrierHits, 1) << "the after-contact callback follows every report";
}

TEST_F(RelayTest, ABombGoesOffOnceOnTheFirstEnemyAndReportsAQuarterSecondLater) {
    auto* bomb = MakeRelay<BulletTriggerBomb>({5, 5, 0});
    int entered = 0;
    // The bomb announces contact through this callback at once, while its report through the hit
    // action comes a quarter of a second later, so the two are counted apart.
    bomb->actionEnter = [&entered] { ++entered; };
    bomb->SetTriggerAction(reports->Hit(), nullptr);
    MakeBarrier({0, 0, 0});
    MoveTo(bomb, {0, 0, 0});
    Step();
    EXPECT_EQ(entered, 0) << "a barrier does not set it off";
    // Both enemies touch the bomb in the same step, yet it may go off only once.
    MakeEnemy({0, 0.05f, 0});
    MakeEnemy({0, -0.05f, 0});
    Step();
    EXPECT_EQ(entered, 1);
    // Switching its collider off is what keeps the bomb from seeing further contacts after the
    // first.
    EXPECT_FALSE(bomb->col->Enabled());
    MoveTo(bomb, {0.1f, 0, 0});
    // 0.2 s is still short of the delay of 0.25 s; the 0.06 s that follow bring it to 0.26 and
    // past it.
    StepSeconds(0.2);
    EXPECT_TRUE(reports->hits.empty());
    StepSeconds(0.06);
    ASSERT_EQ(reports->hits.size(), 1u);
    // The report names no unit, only a place, so the receiver cannot tell from it which enemy set
    // the bomb off.
    EXPECT_EQ(reports->hits[0], nullptr);
    EXPECT_FLOAT_EQ(reports->hitAt[0].x, 0.1f) << "where the bomb is then";
    // Further enemies are not seen until it is armed again.
    MakeEnemy({0.1f, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(entered, 1);
    // The enemies are still touching the bomb, so once armed again it goes off in the very next
    // step.
    bomb->ReEnter();
    Step();
    EXPECT_EQ(entered, 2);
}

}  // namespace
