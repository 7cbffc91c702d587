// The launcher kinds of the splash, area, ray, impale and fission towers: blasts, tosses and throws,
// piercing and once-hit flights, rays, beams and splits, on game time.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/core/TowerTemplates.h"
#include "towers/launchers/BulletAreaControl.h"
#include "towers/launchers/BulletFissionControl.h"
#include "towers/launchers/BulletImpaleControl.h"
#include "towers/launchers/BulletImpaleHoodleControl.h"
#include "towers/launchers/BulletImpaleOnceHitControl.h"
#include "towers/launchers/BulletLineControl.h"
#include "towers/launchers/BulletRaycast.h"
#include "towers/launchers/BulletThrowControl.h"
#include "towers/launchers/BulletTossControl.h"

namespace {

using lf::GameObject;
using lf::Vector3;
using lf::test::FakeUnit;
using lf::test::Reports;

// The tests share one owner with a fire point at the origin, and one Reports object whose
// callbacks record what was struck, where and when. A test adds the launcher kind it needs,
// usually through Make, fires it, and moves time on in frames of 0.02 s. Expected times and
// distances are worked out from the launcher's speed and durations, and checks sit a little before
// and after each of them.
class BulletKindsTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        owner = GameObject::Create("Launcher");
        fire = GameObject::Create("FirePosition", &owner->GetTransform());
        reports = GameObject::Create("Reports")->AddComponent<Reports>();
        hitPrefab = GameObject::CreateTemplate("Hit");
    }
    // The game's bullet template of a launcher kind (its relay, lines or blast).
    static GameObject* BulletOf(const char* launcher, const char* name = "Bullet") {
        TowerPrefabData prefab;
        // The launcher kind is the one value filled in, so whatever the bullet carries follows
        // from this name.
        prefab.launcher = launcher;
        return TowerTemplates::BuildProjectile("T999", name, prefab);
    }
    // The class and the name are given separately and must stand for the same kind, since the name
    // alone decides how the bullet is built. With bullets at 0 the launcher starts with an empty
    // bullet list.
    template <class Launcher>
    Launcher* Make(const char* launcherName, int bullets = 1, float speed = 10) {
        auto* launcher = owner->AddComponent<Launcher>();
        GameObject* parent = GameObject::Find("SceneObj/BulletParent");
        launcher->Init(BulletOf(launcherName), hitPrefab, &parent->GetTransform(), &fire->GetTransform(),
                       speed, bullets, 1, nullptr, 0);
        return launcher;
    }
    // Counts the pooled objects now showing. An entry whose object is gone converts to false and
    // adds nothing.
    static int Active(const std::vector<lf::Ref<GameObject>>& list) {
        int n = 0;
        for (const auto& go : list)
            n += go && go->ActiveInHierarchy();
        return n;
    }

    GameObject* owner = nullptr;
    GameObject* fire = nullptr;
    GameObject* hitPrefab = nullptr;
    Reports* reports = nullptr;
};

// ---- Blasts, tosses and throws ----

TEST_F(BulletKindsTest, ABlastReportsOnTheFirstFrameAtItsDelayAndGoesOffLater) {
    auto* area = Make<BulletAreaControl>("BulletAreaControl");
    area->damageHitTime = 0.3f;
    // Taken in the frame of the shot, so the differences measured from it are whole frames of game
    // time.
    const double shot = lf::Time::FrameTimeAsDouble();
    area->SetTarget({}, reports->Area(), false, nullptr, nullptr, reports->After());
    EXPECT_EQ(Active(area->bulletEffectList), 1);
    // Fourteen frames; the next one is the fifteenth and lands on 0.3 s.
    StepSeconds(0.28);
    EXPECT_EQ(reports->areaHits, 0);
    Step();
    ASSERT_EQ(reports->areaHits, 1);
    // So tight a tolerance rules out a report that comes even one frame late.
    EXPECT_NEAR(reports->hitTime[0] - shot, 0.3, 1e-6);
    // Rescaled while it shows.
    area->SetBoomScale(2);
    EXPECT_FLOAT_EQ(area->bulletEffectList[0]->GetTransform().LocalScale().x, 2);
    // 15 + 74 frames make 1.78 s. The blast goes off on the next frame, at 1.8 s, which is 1.5 s
    // after it reported.
    StepSeconds(1.48);
    EXPECT_EQ(Active(area->bulletEffectList), 1);
    Step();
    EXPECT_EQ(Active(area->bulletEffectList), 0);
    EXPECT_EQ(reports->after.size(), 1u);
}

TEST_F(BulletKindsTest, ABlastWithoutBlastObjectsCallsOnlyItsAfterCallback) {
    // No bullets means there is no blast object to show.
    auto* area = Make<BulletAreaControl>("BulletAreaControl", 0);
    area->SetTarget({}, reports->Area(), false, nullptr, nullptr, reports->After());
    // Longer than the 1.8 s of a full blast, so a late report would have been seen by now.
    StepSeconds(2);
    EXPECT_EQ(reports->areaHits, 0);
    EXPECT_EQ(reports->after.size(), 1u);
    EXPECT_TRUE(area->bulletEffectList.empty());
}

TEST_F(BulletKindsTest, ATossReportsAtItsPointAfterTheMoveAndTheWait) {
    auto* toss = Make<BulletTossControl>("BulletTossControl");
    const double shot = lf::Time::FrameTimeAsDouble();
    toss->SetTarget(Vector3{2, 1, 0}, reports->Hit(), true, nullptr, nullptr, nullptr);
    // Seventy-four frames, 1.48 s; three more bring it to 1.54 s, past the 1.5 s of move and wait
    // together.
    StepSeconds(1.48);
    EXPECT_TRUE(reports->hits.empty());
    StepSeconds(0.06);
    ASSERT_EQ(reports->hits.size(), 1u);
    // A toss reports a place and names no unit, so code that receives the hit has to accept null.
    EXPECT_EQ(reports->hits[0], nullptr);
    EXPECT_NEAR(reports->hitTime[0] - shot, 1.5, 0.021);
    EXPECT_FLOAT_EQ(reports->hitAt[0].x, 2);
    EXPECT_FLOAT_EQ(reports->hitAt[0].y, 1);
    EXPECT_EQ(Active(toss->bulletEffectList), 0);
}

TEST_F(BulletKindsTest, AThrownBulletArcsAboveTheHigherEndAndReportsAfterLanding) {
    auto* thrower = Make<BulletThrowControl>("BulletThrowControl", 1, 4);
    // Scatter would move the landing point at random; at 0 it can be compared exactly below.
    thrower->RandomRadius = 0;
    thrower->YOffest = 2;
    // This is the wait between landing and report: landing after about 0.56 s puts the report near
    // 1.06 s.
    thrower->atkInterval = 0.5f;
    FakeUnit* target = MakeEnemy({2, -1, 0}, 1000);
    thrower->SetTarget(&target->GetTransform(), target, reports->Hit(), false, nullptr, nullptr,
                       reports->After());
    // Across sqrt(5) at 4 a second; up 2 (from the fire point, the higher end) and down 3.
    float top = -10;
    const double shot = lf::Time::FrameTimeAsDouble();
    GameObject* bullet = thrower->bulletEffectList.at(0).Get();
    // The flight lasts sqrt(5) / 4, about 0.559 s, so the loop ends on frame 28, at 0.56 s.
    while (lf::Time::FrameTimeAsDouble() - shot < std::sqrt(5.0) / 4) {
        Step();
        top = std::max(top, bullet->GetTransform().Position().y);
    }
    // The height is sampled once a frame and the peak can fall between two samples, hence the
    // tolerance.
    EXPECT_NEAR(top, 2, 0.05) << "YOffest above the fire point";
    EXPECT_TRUE(reports->hits.empty());
    // Brings the time to about 1.02 s, just short of the report; the next 0.08 s reaches 1.10 s
    // and passes it.
    StepSeconds(0.46);
    EXPECT_TRUE(reports->hits.empty()) << "the wait after landing";
    StepSeconds(0.08);
    ASSERT_EQ(reports->hits.size(), 1u);
    EXPECT_EQ(reports->hits[0], nullptr);
    EXPECT_NEAR(reports->hitAt[0].x, 2, 1e-4) << "with no scatter, on the target's hit position";
    EXPECT_TRUE(target->hits.empty()) << "the owner damages the area, not the launcher";
}

TEST_F(BulletKindsTest, AtDoubleGameSpeedTheBlastTossAndSpearTakeHalfTheRealTime) {
    struct Case {
        const char* what;
        double realSeconds;  // half the game time of the timed step
        std::function<void()> shoot;
        std::function<bool()> done;
    };
    BulletAreaControl* area = nullptr;
    BulletTossControl* toss = nullptr;
    BulletImpaleControl* spear = nullptr;
    // Each case fires a launcher and says when it is done. The lambdas reach owner and reports
    // through the fixture's members, so they see the objects made by the SetUp that runs just
    // before them.
    const Case cases[] = {
        {"a blast reporting after 0.3 s", 0.15,
         [&] {
             area = Make<BulletAreaControl>("BulletAreaControl");
             area->damageHitTime = 0.3f;
             area->SetTarget({}, reports->Area(), false, nullptr, nullptr, nullptr);
         },
         [&] { return reports->areaHits == 1; }},
        {"a toss reporting after 1.5 s", 0.75,
         [&] {
             toss = Make<BulletTossControl>("BulletTossControl");
             toss->SetTarget(Vector3{2, 1, 0}, reports->Hit(), false, nullptr, nullptr, nullptr);
         },
         [&] { return reports->hits.size() == 1; }},
        {"a spear taken back after 1 s of flight", 0.5,
         [&] {
             spear = Make<BulletImpaleControl>("BulletImpaleControl", 1, 5);
             spear->MaxFlyDuration = 1;
             spear->SetTarget(Vector3{3, 0, 0}, nullptr, false, nullptr, nullptr, reports->After());
         },
         [&] { return reports->after.size() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt by hand so that no launcher, report or elapsed time carries over
        // from the case before.
        TearDown();
        SetUp();
        SetTimeScale(2);
        c.shoot();
        // The checks sit 0.05 s of real time either side of the expected moment. For the blast
        // that is 0.10 s and 0.20 s, or 0.2 s and 0.4 s of game time around its 0.3 s.
        StepSeconds(c.realSeconds - 0.05);
        EXPECT_FALSE(c.done());
        StepSeconds(0.1);
        EXPECT_TRUE(c.done());
    }
}

// ---- Piercing flights ----

TEST_F(BulletKindsTest, TwoContactsInOneStepBothCountAndTheOnceHitBulletStops) {
    auto* once = Make<BulletImpaleOnceHitControl>("BulletImpaleOnceHitControl", 1, 5);
    // Both stand at the same x, 0.08 either side of the line of flight, so the bullet meets them
    // in one physics step. Stopping at the first contact handled would lose the other.
    FakeUnit* upper = MakeEnemy({1, 0.08f, 0});
    FakeUnit* lower = MakeEnemy({1, -0.08f, 0});
    FakeUnit* behind = MakeEnemy({1.6f, 0, 0});
    once->SetTarget(Vector3{3, 0, 0}, reports->Hit(), false, nullptr, nullptr, reports->After());
    // A second at speed 5 covers 5 cells, so a bullet that had not stopped would have reached the
    // unit at 1.6.
    StepSeconds(1);
    ASSERT_EQ(reports->hits.size(), 2u) << "both touched in the same step";
    // A unit could be struck through the callback or damaged by the launcher itself, so both
    // records are checked.
    EXPECT_TRUE(behind->hits.empty() && reports->hits[0] != behind && reports->hits[1] != behind);
    // The order of two contacts within one step is left open.
    EXPECT_TRUE((reports->hits[0] == upper && reports->hits[1] == lower) ||
                (reports->hits[0] == lower && reports->hits[1] == upper));
    EXPECT_EQ(Active(once->bulletEffectList), 0);
    EXPECT_EQ(reports->after.size(), 1u);
}

TEST_F(BulletKindsTest, AOnceHitBulletThatTouchesABarrierFirstStopsThere) {
    auto* once = Make<BulletImpaleOnceHitControl>("BulletImpaleOnceHitControl", 1, 5);
    FakeUnit* barrier = MakeEnemy({1, 0, 0}, 100, "Barrier");
    FakeUnit* behind = MakeEnemy({1.6f, 0, 0});
    once->SetTarget(Vector3{3, 0, 0}, reports->Hit(), false, nullptr, nullptr, nullptr);
    StepSeconds(1);
    // Comparing the whole list also proves that the barrier was struck once.
    EXPECT_EQ(reports->hits, std::vector<IUnit*>{barrier});
    EXPECT_TRUE(behind->hits.empty());
}

TEST_F(BulletKindsTest, ASpearWithoutAFocusPassesBarriersAndIsTakenBackAfterItsFlightTime) {
    auto* spear = Make<BulletImpaleControl>("BulletImpaleControl", 1, 5);
    // At speed 5 this gives a reach of 5 cells, which leaves the unit at 6 out of range.
    spear->MaxFlyDuration = 1;
    FakeUnit* barrier = MakeEnemy({1, 0, 0}, 100, "Barrier");
    FakeUnit* enemy = MakeEnemy({2, 0, 0});
    FakeUnit* tooFar = MakeEnemy({6, 0, 0});
    spear->SetTarget(&enemy->GetTransform(), enemy, reports->Hit(), false, nullptr, nullptr,
                     reports->After());
    // Forty-eight frames, 0.96 s; five more make 1.06 s, past the flight time.
    StepSeconds(0.96);
    EXPECT_EQ(Active(spear->bulletEffectList), 1);
    StepSeconds(0.1);
    EXPECT_EQ(Active(spear->bulletEffectList), 0) << "taken back after 1 s of flight";
    ASSERT_EQ(reports->hits.size(), 2u);
    EXPECT_EQ(reports->hits[0], barrier) << "an unfocused barrier is pierced";
    // The spear was aimed at this enemy, yet it flies on through it until its time is up.
    EXPECT_EQ(reports->hits[1], enemy);
    EXPECT_TRUE(tooFar->hits.empty());
    ASSERT_EQ(reports->after.size(), 1u);
    // One frame of flight is 0.1 cells, so the tolerance allows for stopping a frame early or
    // late.
    EXPECT_NEAR(reports->after[0].x, 5, 0.11) << "where it was when its time ran out";
    EXPECT_FLOAT_EQ(spear->bulletEffectList[0]->GetTransform().Position().x, 0)
        << "parked at the fire position";
}

TEST_F(BulletKindsTest, ABallPassesBarriersTurnsWhenItsOwnerTurnsItAndGoesOffWhereItsTimeRunsOut) {
    auto* ball = Make<BulletImpaleHoodleControl>("BulletImpaleHoodleControl", 1, 5);
    ball->MaxFlyDuration = 1;
    Barrier* barrier = MakeBarrier({1, 0, 0}, 100);
    FakeUnit* enemy = MakeEnemy({2, 0, 0});
    FakeUnit* above = MakeEnemy({2, 2, 0});
    std::vector<IUnit*> struck;
    double turnedAt = 0;
    Vector3 turnedFrom;
    ball->SetTarget(Vector3{3, 0, 0},
                    BulletImpaleHoodleControl::HoodleHit(*reports, [&](IUnit* unit, int, bool) {
                        struck.push_back(unit);
                        // Only this enemy turns the ball. The strike on the second one leaves
                        // course and flight time alone, so the time can run out.
                        if (unit != enemy) return;
                        // The owner bounces it to the next enemy, which restarts its flight time.
                        turnedAt = lf::Time::FrameTimeAsDouble();
                        turnedFrom = ball->bulletNow->GetTransform().Position();
                        ball->SetTargetContinue(above->GetHitPosition());
                    }));
    EXPECT_FALSE(ball->bulletNow) << "the ball leaves a frame later";
    // The ball needs about 0.4 s to the first enemy and 0.4 s more up to the second, so both are
    // struck by now.
    StepSeconds(0.9);
    ASSERT_EQ(struck, (std::vector<IUnit*>{enemy, above})) << "the barrier neither struck nor stopping it";
    float hp = 0, ori = 0, shield = 0;
    barrier->GetHp(hp, ori, shield);
    // The callback list alone would miss damage dealt directly, so the barrier's health is read as
    // well.
    EXPECT_FLOAT_EQ(hp, 100);
    ASSERT_GT(turnedAt, 0);
    // One second of flight after the turn: still on just before, off just after, where it is.
    while (lf::Time::FrameTimeAsDouble() < turnedAt + 0.96)
        Step();
    ASSERT_TRUE(ball->bulletNow && ball->bulletNow->ActiveSelf());
    // A reference of its own, because bulletNow is cleared when the ball goes off and its last
    // place is still needed.
    const lf::Ref<GameObject> flying = ball->bulletNow;
    // From at least 0.96 s after the turn to at least 1.04 s, which takes it over the one second
    // of flight.
    StepSeconds(0.08);
    EXPECT_FALSE(ball->bulletNow);
    ASSERT_TRUE(flying);
    EXPECT_FALSE(flying->ActiveSelf());
    // The course is fixed by where the ball was when it turned, not by the fire point.
    const Vector3 toAbove = (above->GetHitPosition() - turnedFrom).Normalized();
    const Vector3 expected = turnedFrom + toAbove * 5.0f;  // 1 s at 5 cells a second
    // The tolerance is two frames of flight at 0.1 cells each, plus rounding.
    EXPECT_LT(Vector3::Distance(flying->GetTransform().Position(), expected), 0.21f)
        << "on past the next enemy, not parked at the fire point";
}

TEST_F(BulletKindsTest, ABallWhoseOwnerWritesAHugeFlightTimeGoesOffAtItsNextStep) {
    auto* ball = Make<BulletImpaleHoodleControl>("BulletImpaleHoodleControl", 1, 5);
    MakeEnemy({1, 0, 0});
    int hits = 0;
    lf::Ref<GameObject> flying;
    Vector3 hitAt;
    ball->SetTarget(Vector3{3, 0, 0}, BulletImpaleHoodleControl::HoodleHit(*reports, [&](IUnit*, int, bool) {
                        ++hits;
                        // Kept while the ball is still flying, since bulletNow will be empty when
                        // its place is checked.
                        flying = ball->bulletNow;
                        hitAt = flying->GetTransform().Position();
                        // With the largest float as its elapsed time the flight counts as over,
                        // whatever the limit is.
                        ball->flyDetla = std::numeric_limits<float>::max();
                    }));
    // The time limit keeps a ball that never strikes from looping forever.
    while (hits == 0 && lf::Time::FrameTimeAsDouble() < 2)
        Step();
    ASSERT_EQ(hits, 1);
    if (ball->bulletNow) Step();  // the routine's next step, in this frame or the next
    EXPECT_FALSE(ball->bulletNow);
    ASSERT_TRUE(flying);
    EXPECT_FALSE(flying->ActiveSelf());
    // An exact match is possible only if the flight time is checked before the move; one more step
    // would carry it 0.1 cells on.
    EXPECT_EQ(flying->GetTransform().Position(), hitAt) << "switched off where it was, not moved on";
}

// ---- Rays and beams ----

TEST_F(BulletKindsTest, ARayStrikesEveryLiveUnitOnItsLineUpToItsLength) {
    auto* ray = Make<BulletRaycast>("BulletRaycast");
    FakeUnit* near = MakeEnemy({1, 0, 0});
    // Its health is 0 from the start, so it lies on the line as a dead unit.
    FakeUnit* dead = MakeEnemy({2, 0, 0}, 0);
    FakeUnit* far = MakeEnemy({29, 0, 0});
    // This unit and the one at 29 stand either side of the ray's end.
    FakeUnit* beyond = MakeEnemy({31, 0, 0});
    FakeUnit* aside = MakeEnemy({3, 1, 0});
    // The aim point gives the direction and not the end: the unit at 29 is struck though the aim
    // is at 5.
    ray->SetTarget(false, Vector3{5, 0, 0}, reports->Hit(), false, nullptr, nullptr, nullptr);
    // Four frames, 0.08 s; two more make 0.12 s, so the strike falls between them.
    StepSeconds(0.08);
    EXPECT_TRUE(reports->hits.empty()) << "the strike waits waitForRaycast";
    StepSeconds(0.04);
    EXPECT_EQ(reports->hits, (std::vector<IUnit*>{near, far})) << "nearest first, the dead one skipped";
    EXPECT_TRUE(beyond->hits.empty() && aside->hits.empty() && dead->hits.empty());
    EXPECT_TRUE(ray->bulletEffectList.size() <= 1 && Active(ray->bulletEffectList) == 0) << "no bullet shown";
}

TEST_F(BulletKindsTest, ABeamStrikesOnceFollowsItsTargetAndKeepsTheLastPointWhenItIsGone) {
    auto* beam = Make<BulletLineControl>("BulletLineControl");
    FakeUnit* target = MakeEnemy({1, 0, 0});
    beam->SetTarget(&target->GetTransform(), target, reports->Hit(), false, nullptr, nullptr, nullptr);
    // The strike happens inside SetTarget, before any frame has passed.
    ASSERT_EQ(reports->hits.size(), 1u) << "in the frame of the shot";
    ASSERT_EQ(beam->lines1.size(), 1u);
    lf::LineRenderer* line = beam->lines1[0].Get();
    target->GetTransform().SetPosition({1.5f, 0.5f, 0});
    Step(2);
    // Point 1 of the line is the end at the target.
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1.5f) << "the far end follows";
    // A second shot while the first still shows takes the second slot.
    FakeUnit* other = MakeEnemy({-1, 0, 0});
    beam->SetTarget(&other->GetTransform(), other, reports->Hit(), false, nullptr, nullptr, nullptr);
    // The first beam is still inside its 0.65 s, so the second must not take over its line.
    EXPECT_TRUE(beam->Line1 && beam->Line2 && beam->Line1.Get() != beam->Line2.Get());
    // The target's object goes: the end stays where it was last read.
    lf::DestroyImmediate(&target->GetGameObject());
    Step(3);
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1.5f);
    EXPECT_FLOAT_EQ(line->GetPosition(1).y, 0.5f);
    EXPECT_EQ(reports->hits.size(), 2u) << "each beam strikes once";
    // With the five frames before it this makes 0.75 s for the first beam, past its 0.65 s.
    StepSeconds(0.65);
    EXPECT_FALSE(beam->Line1->ActiveSelf()) << "off after its duration";
    // Losing the target must not be logged as an error either.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BulletKindsTest, TwoBeamsBothShowAndEachGoesOffAfterItsDurationOfGameTime) {
    auto* beam = Make<BulletLineControl>("BulletLineControl");
    FakeUnit* first = MakeEnemy({1, 0, 0});
    FakeUnit* second = MakeEnemy({-1, 0, 0});
    beam->SetTarget(&first->GetTransform(), first, reports->Hit(), false, nullptr, nullptr, nullptr);
    Step(15);  // 0.3 s
    beam->SetTarget(&second->GetTransform(), second, reports->Hit(), false, nullptr, nullptr, nullptr);
    // Both lines are kept now, so the later checks stay on these two objects whatever the launcher
    // does with its slots.
    const lf::Ref<GameObject> line1 = beam->Line1;
    const lf::Ref<GameObject> line2 = beam->Line2;
    ASSERT_TRUE(line1 && line2 && line1.Get() != line2.Get());
    // A pause stops the beams' clocks.
    SetTimeScale(0);
    // Fifty frames would be a full second at normal speed, enough to end both beams if they ran on
    // real time.
    Step(50);
    SetTimeScale(1);
    EXPECT_TRUE(line1->ActiveSelf() && line2->ActiveSelf()) << "both show";
    // 15 + 14 frames of running time make 0.58 s; five more make 0.68 s, past the 0.65 s.
    Step(14);  // 0.58 s of game time for the first
    EXPECT_TRUE(line1->ActiveSelf());
    Step(5);  // 0.68 s
    EXPECT_FALSE(line1->ActiveSelf()) << "0.65 s after it started";
    EXPECT_TRUE(line2->ActiveSelf());
    // The second beam has had 14 + 5 + 10 frames, also 0.58 s, so its clock runs from its own
    // shot.
    Step(10);  // 0.58 s for the second
    EXPECT_TRUE(line2->ActiveSelf());
    Step(5);
    EXPECT_FALSE(line2->ActiveSelf());
    EXPECT_EQ(reports->hits, (std::vector<IUnit*>{first, second})) << "each strikes once";
}

// ---- Splits ----

TEST_F(BulletKindsTest, ASplitSendsOneChildToEachOtherCandidateAndNeverMoreThanThere) {
    MakeStage(0);
    auto* fission = owner->AddComponent<BulletFissionControl>();
    fission->childBulletPrefab = BulletOf("BulletFissionControl", "BulletOther1");
    fission->childHitPrefab = hitPrefab;
    fission->Init(BulletOf("BulletFissionControl"), hitPrefab,
                  &GameObject::Find("SceneObj/BulletParent")->GetTransform(), &fire->GetTransform(), 10, 1, 1,
                  nullptr, 0);
    // More than the two barriers standing, so the number of candidates sets the limit and not this
    // count.
    fission->fissionCount = 3;
    int childHits = 0;
    std::vector<IUnit*> childTargets;
    fission->onHitChild = HitAction(*reports, [&](IUnit* unit, int, bool, Vector3) {
        ++childHits;
        childTargets.push_back(unit);
    });
    Barrier* struck = MakeBarrier({1, 0, 0}, 1000);
    Barrier* other = MakeBarrier({-1, 1, 0}, 1000);
    fission->SetTarget(&struck->GetTransform(), struck, reports->Hit(), false, nullptr, nullptr, nullptr);
    // One cell at speed 10 takes about 0.1 s, so the first bullet has struck and split.
    StepSeconds(0.2);
    ASSERT_EQ(reports->hits.size(), 1u);
    EXPECT_EQ(Active(fission->bulletEffectList), 0);
    EXPECT_EQ(fission->hitEffectList.size(), 2u) << "two hit effects at the impact";
    StepSeconds(1);
    EXPECT_EQ(childHits, 2) << "two standing barriers, two children";
    // The struck barrier is a candidate too. The order in which the children arrive is left open,
    // but neither barrier may get two.
    EXPECT_TRUE((childTargets == std::vector<IUnit*>{struck, other}) ||
                (childTargets == std::vector<IUnit*>{other, struck}));
}

TEST_F(BulletKindsTest, AChildWhoseTargetIsDestroyedFliesOnAndReportsNothing) {
    MakeStage(0);
    Step();  // the bare stage logs its missing configuration as it starts
    // Clearing here makes the error count at the end cover the child's flight alone.
    log.Clear();
    auto* fission = owner->AddComponent<BulletFissionControl>();
    fission->childBulletPrefab = BulletOf("BulletFissionControl", "BulletOther1");
    fission->childHitPrefab = hitPrefab;
    fission->Init(BulletOf("BulletFissionControl"), hitPrefab,
                  &GameObject::Find("SceneObj/BulletParent")->GetTransform(), &fire->GetTransform(), 2, 1, 1,
                  nullptr, 0);
    int childHits = 0;
    fission->onHitChild = HitAction(*reports, [&childHits](IUnit*, int, bool, Vector3) { ++childHits; });
    Barrier* target = MakeBarrier({3, 0, 0}, 1000);
    // The child is fetched first to hold a reference to it, so that the object the routine takes
    // can be followed to its end.
    const lf::Ref<lf::GameObject> child(fission->GetChildBulletGo({0, 0, 0}));
    fission->childBulletEffectList.back()->SetActive(false);  // taken back: the routine takes it again
    // The child's routine is started directly, with no first bullet and no split, so the outcome
    // depends on this one flight.
    fission->StartCoroutine(fission->SetTargetSimple({0, 0, 0}, UnitRef(target), false));
    // Ten frames at speed 2 carry the child about 0.4 cells, which leaves about 2.6 to go.
    Step(10);
    ASSERT_TRUE(child && child->ActiveSelf());
    const float leftWhenGone = 3 - child->GetTransform().Position().x;
    ASSERT_GT(leftWhenGone, 1) << "destroyed well before the child arrives";
    lf::DestroyImmediate(&target->GetGameObject());
    // Two seconds at speed 2 cover 4 cells, more than what is left, so the child has arrived.
    StepSeconds(2);
    EXPECT_EQ(childHits, 0);
    ASSERT_TRUE(child);
    EXPECT_FALSE(child->ActiveSelf()) << "it reached the last point read and went off";
    // Arrival is within the stop distance, as for every flight; the child stays where it arrived.
    const Vector3 at = child->GetTransform().Position();
    EXPECT_LT(Vector3::Distance(at, {3, 0, 0}), fission->stopDistance);
    ASSERT_EQ(Active(fission->childHitEffectList), 1) << "its hit effect shows all the same";
    // The effect appears exactly where the child stopped, not at the target's point a little
    // further on.
    EXPECT_EQ(fission->childHitEffectList.back()->GetTransform().Position(), at);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BulletKindsTest, ALostSplittingBulletSplitsNothing) {
    MakeStage(0);
    auto* fission = owner->AddComponent<BulletFissionControl>();
    fission->childBulletPrefab = BulletOf("BulletFissionControl", "BulletOther1");
    fission->Init(BulletOf("BulletFissionControl"), hitPrefab,
                  &GameObject::Find("SceneObj/BulletParent")->GetTransform(), &fire->GetTransform(), 5, 1, 1,
                  nullptr, 0);
    // Two barriers stand ready as candidates, so the absence of children comes from the loss and
    // not from a lack of targets.
    Barrier* struck = MakeBarrier({2, 0, 0}, 1000);
    MakeBarrier({-1, 1, 0}, 1000);
    FakeUnit* target = MakeEnemy({2, 1, 0});
    fission->SetTarget(&target->GetTransform(), target, reports->Hit(), false, nullptr, nullptr, nullptr);
    Step(2);
    // After 0.04 s the bullet has flown about 0.2 of its 2.2 cells, so the target dies well before
    // the impact.
    target->TakeDamage(1e9f, nullptr, false);
    StepSeconds(1);
    EXPECT_TRUE(reports->hits.empty());
    EXPECT_TRUE(fission->childBulletEffectList.empty());
    // The barrier keeps its full health, so no child was sent at it unseen.
    EXPECT_FLOAT_EQ(struck->_hp, 1000);
}

}  // namespace
