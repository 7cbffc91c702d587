/*
 * Tests the life of one enemy unit: damage, shield and heal, death, walking, buffs, skill holds
 * and reuse. A test spawns a unit through the fixture, acts on it directly, moves game time on
 * with Step or StepSeconds, then reads the unit, the stage or counters raised by callbacks.
 * Running buffs are worked through on half-second ticks, so many waits stop shortly before or
 * after a multiple of 0.5 s. Skills, stages and global listeners must be set up before the event
 * under test, and listeners on the global death event are cleared before the test's locals go
 * away.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/BloodUI.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/startup/Global.h"
#include "tests/units/UnitsFixture.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"
#include "units/enemy_skills/EnemySkillKinds.h"

namespace lf::test {
namespace {

// Each call makes a new instance. Tests that take a buff twice or query it later must keep the
// returned pointer, because the unit's buff list is asked about that very instance.
std::shared_ptr<EnemyBuffInstance> Buff(EnemyBuffType type, float strength, float duration,
                                        int dazedKind = 0) {
    auto b = std::make_shared<EnemyBuffInstance>();
    b->buffType = type;
    b->buffStrength = strength;
    b->buffDuration = duration;
    b->dazedKind = dazedKind;
    return b;
}

// Counts the casts of a Cast skill; the base does the rest.
class CountingSkill : public EnemySkillBehaviour {
  public:
    // Counting instead of acting lets a test tell a completed hold from an aborted one: only a
    // completed hold raises the count.
    void CastSkill(Enemy*, int) override { ++casts; }
    int casts = 0;
};

class EnemyTest : public UnitsFixture {
  protected:
    // A unit that stands still far from the base (speed 0), with `hp` health.
    Enemy* Standing(float hp = 100) { return Spawn(Entry(hp, 0), Line(100)); }

    // Returns an empty string when nothing plays on track 0, so a comparison fails cleanly instead
    // of reading through a null entry.
    std::string Track0(Enemy* e) {
        auto entry = e->skeleton->State()->GetCurrent(0);
        return entry ? entry->Animation() : std::string();
    }
};

// ---- Damage, shield and heal ----

struct HitCase {
    const char* name;
    float shield;
    // Applied in order through TakeDamage; a negative value is a heal.
    std::vector<float> hits;
    float hp;
    float shieldAfter;
};

// What the shield cannot absorb goes on to health: with shield 30 a hit of 50 leaves 100 - 20 =
// 80. A heal adds to health only: shield 10 and a hit of 30 give 80, and the heal of 5 gives 85
// with the shield still at 0.
TEST_F(EnemyTest, ShieldTakesHitsFirstAndHealsStopAtFullHealth) {
    const HitCase cases[] = {
        {"no shield", 0, {20}, 80, 0},
        {"hit larger than the shield", 30, {50}, 80, 0},
        {"hit smaller than the shield", 30, {20}, 100, 10},
        {"hit equal to the shield", 30, {30}, 100, 0},
        {"heal capped at full health", 0, {40, -80}, 100, 0},
        {"heal leaves the shield alone", 10, {30, -5}, 85, 0},
        {"heal of a shielded unit", 30, {10, -50}, 100, 20},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh unit for each row, so that damage and shield from one case cannot leak into the
        // next.
        Enemy* e = Standing();
        ASSERT_NE(e, nullptr);
        e->TakeShield(c.shield);
        for (float hit : c.hits)
            e->TakeDamage(hit, nullptr, false);
        float hp = 0, full = 0, shield = 0;
        e->GetHp(hp, full, shield);
        EXPECT_FLOAT_EQ(hp, c.hp);
        EXPECT_FLOAT_EQ(shield, c.shieldAfter);
        EXPECT_FLOAT_EQ(full, 100);
        EXPECT_FALSE(e->IsDead());
    }
}

// The difficulty value is applied once inside the entry's own Hp(), 100 x 1.2 = 120, and again
// through the stage's multiplier when the unit is set up.
TEST_F(EnemyTest, HealthCarriesTheDifficultyValueTwice) {
    Global::SetDifficultValue(1.2f);
    StageManager* stage = MakeController();
    stage->useHiddenDiff = 1;
    EnemyConfig entry = Entry(100, 0);
    EXPECT_FLOAT_EQ(entry.Hp(), 120);
    // The battle's multiplier (the stage's enemyHp, 0 here, x the difficulty) enters as well.
    Enemy* e = Spawn(entry, Line(100));
    ASSERT_NE(e, nullptr);
    // The multiplier is read from the stage rather than written as a number, so this checks that
    // the two factors are multiplied, not what the second one is.
    EXPECT_FLOAT_EQ(e->oriHp, 120 * stage->GetUseEnemyHpValue());
}

TEST_F(EnemyTest, TheKillingHitCallsTheKillCallbackOnceAfterTheUnitLeft) {
    Enemy* e = Standing(50);
    // Taken before the hits, since the kill callback must report the place where the unit stood
    // when it was struck.
    const lf::Vector3 hitAt = e->GetHitPosition();
    int kills = 0;
    int dead = 0;
    // Starts as true so that the later check passes only if the callback ran and found the
    // spawner's list already empty.
    bool listedAtKill = true;
    lf::Vector3 killedAt;
    Global::OnEnemyDead.Add(*owner, [&dead](Enemy*) { ++dead; });
    KillAction onKill = [&](lf::Vector3 at, IUnit* unit) {
        ++kills;
        killedAt = at;
        EXPECT_EQ(unit, static_cast<IUnit*>(e));
        listedAtKill = !spawner->eList.empty();
    };
    // Leaves 50 - 30 = 20 health, so the next hit of 20 tests the boundary: exactly 0 counts as
    // dead.
    e->TakeDamage(30, onKill, false);
    EXPECT_EQ(kills, 0);
    e->TakeDamage(20, onKill, false);  // exactly to 0
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(dead, 1);
    EXPECT_FALSE(listedAtKill);
    EXPECT_EQ(killedAt, hitAt);
    EXPECT_TRUE(e->IsDead());
    // A hit on a dead unit must not pay the kill again. The pointer can still be used here because
    // no frame has passed since the death.
    e->TakeDamage(20, onKill, false);
    EXPECT_EQ(kills, 1);
    Step();
    // The event is global and would outlive this test, while its listener holds a reference to a
    // local variable.
    Global::OnEnemyDead.Clear();
}

TEST_F(EnemyTest, OnlyAPositiveCriticalHitShowsItsNumber) {
    StageManager* stage = MakeController();
    std::vector<float> shown;
    stage->steps.DisplayCritDamage.Register(
        [&shown](lf::Transform*, float damage, bool) { shown.push_back(damage); });
    Enemy* e = Standing();
    // Zero damage and a heal are flagged critical too, which shows that the flag alone does not
    // bring up a number.
    e->TakeDamage(0, nullptr, true);
    e->TakeDamage(-5, nullptr, true);
    e->TakeDamage(12, nullptr, true);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0], 12);
    ASSERT_EQ(e->critQueue.size(), 1u);
    EXPECT_TRUE(e->critQueue.front()->ActiveSelf());
}

// Listeners are not chained: each gets the original 10 and the last return value wins. That makes
// 10 + 1 = 11 and leaves 89 health; chaining would give 21 and leave 79.
TEST_F(EnemyTest, HitBeforeChangesTheDamageAndTheLastListenerCounts) {
    Enemy* e = Standing();
    float seenAfter = 0;
    e->OnHitBefore.Add(*owner, [](Enemy*, float d) { return d * 2; });
    e->OnHitBefore.Add(*owner, [](Enemy*, float d) { return d + 1; });
    e->OnHitAfter.Add(*owner, [&seenAfter](Enemy*, float d) {
        seenAfter = d;
        return 0.0f;
    });
    // A listener without an owner is refused.
    e->OnHitBefore += ActionEnemyFight([](Enemy*, float) { return 0.0f; });
    EXPECT_TRUE(log.Contains("Enemy.OnHitBefore: a listener without an owner is refused"));
    e->TakeDamage(10, nullptr, false);
    EXPECT_FLOAT_EQ(e->_hp, 89);
    EXPECT_FLOAT_EQ(seenAfter, 11);
}

// ---- Leaving the battle ----

TEST_F(EnemyTest, AForcedDeathRaisesNoDeathEventButTheUnitLeavesAllTheSame) {
    for (bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "killed");
        Enemy* e = Standing();
        int deaths = 0, left = 0;
        e->OndDead.Add(*owner, [&deaths](Enemy*) { ++deaths; });
        Global::OnEnemyDead.Add(*owner, [&left](Enemy*) { ++left; });
        // Both ways take the unit off the list and raise the global event; only the unit's own
        // OndDead depends on the flag.
        e->Dead(forced);
        EXPECT_EQ(deaths, forced ? 0 : 1);
        EXPECT_EQ(left, 1);
        EXPECT_TRUE(spawner->eList.empty());
        EXPECT_TRUE(e->IsDead());
        e->Dead(forced);  // a second call changes nothing
        EXPECT_EQ(left, 1);
        Global::OnEnemyDead.Clear();
        // Lets the frame end before the next round spawns its own unit.
        Step();
    }
}

TEST_F(EnemyTest, ReachingTheBaseCostsItsEscapeInBaseHp) {
    StageManager* stage = MakeController(10);
    int left = 0;
    Global::OnEnemyDead.Add(*owner, [&left](Enemy*) { ++left; });
    // A Ref turns false once the unit is destroyed, which a plain pointer could not show. At speed
    // 10 the path of length 1 takes about 0.1 s, so the checks at 0.06 s and 0.26 s lie on either
    // side of the arrival.
    Ref<Enemy> e = Spawn(Entry(100, 10, 3), Line(1));
    StepSeconds(0.06);
    EXPECT_TRUE(e);
    EXPECT_EQ(stage->GetHp(), 10);
    StepSeconds(0.2);
    // The entry's third value, 3, is taken from the base: 10 - 3 = 7.
    EXPECT_EQ(stage->GetHp(), 7);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(e);
    Global::OnEnemyDead.Clear();
}

// ---- Walking ----

TEST_F(EnemyTest, APortalParksTheUnitForAMomentAndPutsItOnTheExitWithoutWalking) {
    // Speed 10: the entrance at x 1 is reached after about 0.1 s of game time.
    Enemy* e = Spawn(Entry(100, 10, 0), {{0, 0, 0, 0}, {1, 0, 0, 1}, {5, 0, 0, 0}, {9, 0, 0, 0}});
    // Negative means not seen yet, so each time is recorded only for the first frame that matches.
    double parkedAt = -1, exitAt = -1;
    const double start = Time::TimeAsDouble();
    for (int i = 0; i < 40; ++i) {
        // Frames of 5 ms keep the measuring error small; 40 of them cover 0.2 s, enough for the
        // walk to the entrance and the wait.
        Step(1, 0.005);
        const lf::Vector3 p = e->GetTransform().Position();
        const double t = Time::TimeAsDouble() - start;
        // While it waits in the portal, the unit is parked at height 100, away from the path at
        // height 0.
        if (p.y == 100 && parkedAt < 0) parkedAt = t;
        if (p.y == 0 && parkedAt >= 0 && exitAt < 0) {
            exitAt = t;
            EXPECT_GE(p.x, 5) << "it walked between entrance and exit";
        }
        if (p.y != 100) {
            // Outside the wait the unit may be before the entrance or from the exit onwards, never
            // in between; the small margin absorbs float rounding.
            EXPECT_TRUE(p.x <= 1.0001f || p.x >= 5) << p.x;
        }
    }
    ASSERT_GE(parkedAt, 0);
    ASSERT_GE(exitAt, 0);
    // Both times are seen only at frame ends, so their difference may be off by one 5 ms frame.
    EXPECT_NEAR(exitAt - parkedAt, Global::portalWait, 0.0051);
}

TEST_F(EnemyTest, AUnitOnAStayPointIdlesThereForGood) {
    StageManager* stage = MakeController(10);
    Ref<Enemy> e = Spawn(Entry(100, 10, 1), {{0, 0, 0, 0}, {1, 0, 0, 2}, {2, 0, 0, 0}});
    // At speed 10 five seconds would cover 50 units, far past the path's end at x 2, so a unit
    // that moved on would have reached the base and cost it health.
    StepSeconds(5);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->GetTransform().Position().x, 1, 0.03);
    EXPECT_EQ(Track0(e.Get()), "idle");
    EXPECT_FALSE(e->IsDead());
    EXPECT_EQ(stage->GetHp(), 10);
}

struct FaceCase {
    const char* name;
    EnemyFace before;
    lf::Vector3 target;
    EnemyFace after;
};

// A target on the same height gives a plain side, one higher or lower gives the Up or Down
// variant. With no sideways difference the old side is kept, so RightDown looking straight up
// becomes RightUp.
TEST_F(EnemyTest, FacingFollowsTheTargetAndKeepsItsSideWhenStraightAboveOrBelow) {
    const FaceCase cases[] = {
        {"right", EnemyFace::Left, {1, 0, 0}, EnemyFace::Right},
        {"left", EnemyFace::Right, {-1, 0, 0}, EnemyFace::Left},
        {"up, keeping right", EnemyFace::RightDown, {0, 1, 0}, EnemyFace::RightUp},
        {"down, keeping left", EnemyFace::LeftUp, {0, -1, 0}, EnemyFace::LeftDown},
        {"up and left", EnemyFace::Right, {-1, 1, 0}, EnemyFace::LeftUp},
    };
    Enemy* e = Standing();
    e->GetTransform().SetPosition({0, 0, 0});
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting face, as the cases share one unit and the vertical ones depend on the
        // side held before.
        e->TurnFace(c.before);
        e->TurnFace(c.target);
        EXPECT_EQ(e->CurrFace, c.after);
        EXPECT_EQ(e->skeleton->FlipX(), FacesLeft(c.after));
    }
}

// ---- Speed ----

struct SpeedCase {
    const char* name;
    std::vector<std::pair<EnemyBuffType, float>> buffs;
    float factor;
};

// Only the strongest of each direction counts, and the two are added: 1 - 0.5 + 0.2 = 0.7, with
// the 0.3 slow ignored. A slow of 1.5 would give -0.5 and is held at 0.
TEST_F(EnemyTest, TheStrongestSlowAndTheStrongestSpeedUpSetTheFactorNeverBelowZero) {
    const SpeedCase cases[] = {
        {"two slows: the stronger",
         {{EnemyBuffType::MoveSpeedDown, 0.3f}, {EnemyBuffType::MoveSpeedDown, 0.5f}},
         0.5f},
        {"slows and a speed-up",
         {{EnemyBuffType::MoveSpeedDown, 0.3f},
          {EnemyBuffType::MoveSpeedDown, 0.5f},
          {EnemyBuffType::MoveSpeedUp, 0.2f}},
         0.7f},
        {"a speed-up alone", {{EnemyBuffType::MoveSpeedUp, 0.3f}}, 1.3f},
        {"a slow past the speed", {{EnemyBuffType::MoveSpeedDown, 1.5f}}, 0},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* e = Spawn(Entry(100, 2), Line(100));
        for (auto [type, strength] : c.buffs)
            e->TakeBuff(Buff(type, strength, 10));
        // The first buff counts at once, the others from the next tick's recalculation.
        StepSeconds(0.52);
        EXPECT_NEAR(e->_mSp, 2 * c.factor, 1e-5);
        // Expected for any changed speed, so it is true for the lone speed-up of 1.3 as well.
        EXPECT_EQ(e->IsMoveSpeedDown(), c.factor != 1);
        const float x = e->GetTransform().Position().x;
        StepSeconds(0.2);
        // Guards the clamp at zero, since a negative factor would move the unit back along its
        // path.
        EXPECT_GE(e->GetTransform().Position().x, x) << "walked backwards";
        EXPECT_NEAR(e->GetTransform().Position().x - x, 2 * c.factor * 0.2f, 0.05f);
        e->Dead(true);
    }
}

// ---- Buff timing ----

TEST_F(EnemyTest, ABuffOfPointThreeSecondsRunsOutAtTheFirstTick) {
    Enemy* e = Spawn(Entry(100, 2), Line(100));
    auto slow = Buff(EnemyBuffType::MoveSpeedDown, 0.5f, 0.3f);
    int timeOuts = 0;
    e->TakeBuff(slow, TimeOutAction([&](IUnit* unit, int n, bool flag) {
                    ++timeOuts;
                    EXPECT_EQ(unit, static_cast<IUnit*>(e));
                    EXPECT_EQ(n, 0);
                    EXPECT_FALSE(flag);
                }));
    EXPECT_NEAR(e->_mSp, 1, 1e-5);
    StepSeconds(0.46);
    EXPECT_NEAR(e->_mSp, 1, 1e-5);
    EXPECT_EQ(timeOuts, 0);
    StepSeconds(0.08);
    EXPECT_NEAR(e->_mSp, 2, 1e-5);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(e->buffs.Carries(slow.get()));
}

TEST_F(EnemyTest, ABuffTakenAgainRunsItsFullDurationAgain) {
    Enemy* e = Spawn(Entry(100, 2), Line(100));
    auto slow = Buff(EnemyBuffType::MoveSpeedDown, 0.5f, 1.0f);
    e->TakeBuff(slow);
    StepSeconds(0.6);
    // The same instance is taken again, so the list keeps one entry and its remaining time goes
    // back to 1.0 s.
    e->TakeBuff(slow);
    EXPECT_EQ(e->buffs.List().size(), 1u);
    EXPECT_FLOAT_EQ(e->buffs.RemainingTime(slow.get()), 1.0f);
    // Without the refresh it would end at the 1.0 s tick; now at the 1.5 s one.
    StepSeconds(0.6);
    EXPECT_NEAR(e->_mSp, 1, 1e-5);
    StepSeconds(0.4);
    EXPECT_NEAR(e->_mSp, 2, 1e-5);
}

TEST_F(EnemyTest, APermanentBuffNeverRunsOut) {
    Enemy* e = Spawn(Entry(100, 2), Line(100));
    e->TakeBuff(Buff(EnemyBuffType::MoveSpeedUp, 0.5f, EnemyBuffInstance::kForever));
    StepSeconds(5);
    EXPECT_NEAR(e->_mSp, 3, 1e-5);
}

TEST_F(EnemyTest, DamageOverTimeIsDealtOnceATickAlsoWhenAnotherBuffRunsOut) {
    Enemy* e = Standing(100);
    int kills = 0;
    // A dose is strength times the registered damage, 1 x 10, and the first is dealt at once,
    // before any tick.
    e->TakeBuff(Buff(EnemyBuffType::DamageRatio, 1, 5), 10,
                KillAction([&kills](lf::Vector3, IUnit*) { ++kills; }));
    EXPECT_FLOAT_EQ(e->_hp, 90);
    // A slow running out at the first tick recalculates once: one dose, not two.
    e->TakeBuff(Buff(EnemyBuffType::MoveSpeedDown, 0.2f, 0.3f));
    StepSeconds(0.54);
    EXPECT_FLOAT_EQ(e->_hp, 80);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(e->_hp, 70);
    EXPECT_EQ(kills, 0);
}

// Taking the buff again with 8 keeps the higher damage of 20 but replaces the callback. Doses stay
// at 0.5 x 20 = 10, so health goes 25, 15, 5 and then the unit dies.
TEST_F(EnemyTest, TheStrongerRegisteredDamageStaysAndItsKillCallbackPaysTheKill) {
    Ref<Enemy> e = Standing(25);
    auto dot = Buff(EnemyBuffType::DamageRatio, 0.5f, 10);
    int kills = 0;
    e->TakeBuff(dot, 20, KillAction([&kills](lf::Vector3, IUnit*) { ++kills; }));
    EXPECT_FLOAT_EQ(e->_hp, 15);
    // Adds 10 instead of 1, so the final count tells which callback was paid: 10 means the second
    // one alone, once.
    e->TakeBuff(dot, 8, KillAction([&kills](lf::Vector3, IUnit*) { kills += 10; }));
    EXPECT_FLOAT_EQ(e->buffs.GetSendDamage(dot.get()), 20);
    StepSeconds(0.54);  // 15 -> 5
    EXPECT_FLOAT_EQ(e->_hp, 5);
    StepSeconds(0.5);  // the dose that kills pays through the last registered callback
    EXPECT_FALSE(e);
    EXPECT_EQ(kills, 10);
}

// ---- Stun and cast ----

TEST_F(EnemyTest, AStunAbortsTheHoldAndTheCoolDownStillStarts) {
    // The kind and its record must exist before Spawn, because the unit's skill component is read
    // right after it.
    spawner->skillKinds.Register("ES9001", [](GameObject& owner) -> EnemySkillBehaviour* {
        return owner.AddComponent<CountingSkill>();
    });
    // First hold after 1 s, held 2 s, 3 s between holds.
    WriteSkill("ES9001", 1, 1, {3}, 2);
    EnemyConfig entry = Entry(100, 0);
    entry.skl1ID = "ES9001";
    entry.skl1Lv = 1;
    Enemy* e = Spawn(entry, Line(100));
    auto* skill = dynamic_cast<CountingSkill*>(e->useSkill1.Get());
    ASSERT_NE(skill, nullptr);
    StepSeconds(1.1);
    EXPECT_TRUE(e->inSkill);
    EXPECT_EQ(Track0(e), "cast1");
    // A stun of 1 s at 1.5 s: the hold ends uncast.
    StepSeconds(0.4);
    e->TakeBuff(Buff(EnemyBuffType::Dazed, 0, 1.0f));
    // The stun is taken between frames; the hold sees it and ends in the next one.
    Step();  // 1.52 s
    EXPECT_FALSE(e->inSkill);
    EXPECT_TRUE(e->IsStunned());
    ASSERT_TRUE(e->stunEff);
    EXPECT_TRUE(e->stunEff->ActiveSelf());
    // The stun ends at the 2.5 s tick; the cool-down of 3 s from 1.5 s holds the next hold to 4.5 s.
    StepSeconds(1.08);  // 2.60 s
    EXPECT_FALSE(e->IsStunned());
    StepSeconds(1.8);  // 4.40 s
    EXPECT_FALSE(e->inSkill);
    StepSeconds(0.2);  // 4.60 s
    EXPECT_TRUE(e->inSkill);
    // The new hold starts at about 4.5 s and lasts 2 s, so the cast falls at 6.5 s, between this
    // check and the next.
    StepSeconds(1.8);  // 6.40 s
    EXPECT_EQ(skill->casts, 0);
    StepSeconds(0.2);  // 6.60 s
    EXPECT_EQ(skill->casts, 1);
    EXPECT_FALSE(e->inSkill);
}

// After a cast the next hold waits the cool-down of the unit's own skill level: {3, 6, 9} at level 2 is
// 6 s of game time.
TEST_F(EnemyTest, TheCoolDownAfterACastIsTheOneOfTheUnitsSkillLevel) {
    spawner->skillKinds.Register("ES9001", [](GameObject& owner) -> EnemySkillBehaviour* {
        return owner.AddComponent<CountingSkill>();
    });
    WriteSkill("ES9001", 1, 0.5f, {3, 6, 9}, 0.5f);
    EnemyConfig entry = Entry(100, 0);
    entry.skl1ID = "ES9001";
    entry.skl1Lv = 2;
    Enemy* e = Spawn(entry, Line(100));
    auto* skill = dynamic_cast<CountingSkill*>(e->useSkill1.Get());
    ASSERT_NE(skill, nullptr);
    // Stops on the very frame of the cast, so the waits below are measured from it; the frame
    // limit keeps a skill that never casts from looping forever.
    for (int frame = 0; frame < 200 && skill->casts == 0; ++frame)
        Step();
    ASSERT_EQ(skill->casts, 1);
    EXPECT_FALSE(e->inSkill);
    StepSeconds(5.9);
    EXPECT_FALSE(e->inSkill) << "no new hold before 6 s";
    StepSeconds(0.2);
    // This check also rules out the 3 s of level 1: that hold would run from 3 to 3.5 s and the
    // next start only at 6.5 s, leaving none at 6.1 s.
    EXPECT_TRUE(e->inSkill) << "the next hold by 6.1 s";
}

TEST_F(EnemyTest, AUnitWhoseOnlySkillIsTheSecondCastsIt) {
    spawner->skillKinds.Register("ES9001", [](GameObject& owner) -> EnemySkillBehaviour* {
        return owner.AddComponent<CountingSkill>();
    });
    WriteSkill("ES9001", 1, 0.5f, {10}, 0.5f);
    EnemyConfig entry = Entry(100, 0);
    entry.skl2ID = "ES9001";
    entry.skl2Lv = 1;
    Enemy* e = Spawn(entry, Line(100));
    EXPECT_FALSE(e->useSkill1);
    auto* skill = dynamic_cast<CountingSkill*>(e->useSkill2.Get());
    ASSERT_NE(skill, nullptr);
    // The wait of 0.5 s and the hold of 0.5 s end at 1.0 s, so exactly one cast fits before the 10
    // s cool-down.
    StepSeconds(1.1);
    EXPECT_EQ(skill->casts, 1);
}

// ---- A new life ----

TEST_F(EnemyTest, ANewLifeStartsWithNothingOfTheLastOne) {
    Enemy* e = Spawn(Entry(100, 2), Line(100));
    int oldListener = 0;
    e->OndDead.Add(*owner, [&oldListener](Enemy*) { ++oldListener; });
    e->OnHitAfter.Add(*owner, [&oldListener](Enemy*, float) {
        ++oldListener;
        return 0.0f;
    });
    e->TakeShield(40);
    e->TakeBuff(Buff(EnemyBuffType::Dazed, 0, 10));
    e->TakeBuff(Buff(EnemyBuffType::MoveSpeedDown, 0.5f, 10));
    e->TakeDamage(10, nullptr, true);
    ASSERT_NE(e->GetEUI(), nullptr);
    e->GetEUI()->SetFocus(true);
    StepSeconds(0.2);
    // The hit above already reached the old listener; counting from zero here leaves only calls
    // made after the new Init.
    oldListener = 0;

    // Init is called straight on a unit that is still alive and loaded with state, so the reset
    // has to come from Init itself and not from a death in between.
    e->Init(Entry(100, 2), 1, EnemyFace::Right, Line(100), -10, 1);
    EXPECT_TRUE(e->buffs.Empty());
    EXPECT_FLOAT_EQ(e->_shield, 0);
    EXPECT_FLOAT_EQ(e->_hp, 100);
    EXPECT_FALSE(e->IsStunned());
    EXPECT_FLOAT_EQ(e->_mSp, 2);
    EXPECT_FALSE(e->enemyUI);
    EXPECT_TRUE(e->critQueue.empty());
    // The effect object is still there after the reset but switched off.
    EXPECT_FALSE(e->stunEff->ActiveSelf());
    // A hit and an unforced death would raise both events the old listeners were added to, so a
    // count of 0 proves they were dropped.
    e->TakeDamage(5, nullptr, false);
    e->Dead(false);
    EXPECT_EQ(oldListener, 0);

    // A copy of a live unit starts empty too.
    Enemy* live = Spawn(Entry(100, 2), Line(100));
    live->TakeShield(10);
    live->TakeBuff(Buff(EnemyBuffType::MoveSpeedDown, 0.5f, 10));
    // The copy takes over the prefab reference but none of the battle state, and it is not
    // running.
    Enemy* copy = Instantiate(live);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->buffs.Empty());
    EXPECT_FLOAT_EQ(copy->_shield, 0);
    EXPECT_FALSE(copy->running);
    EXPECT_EQ(copy->EUIPrefab, live->EUIPrefab);
}

}  // namespace
}  // namespace lf::test
