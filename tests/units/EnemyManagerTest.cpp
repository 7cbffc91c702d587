/*
 * Plays waves through the enemy spawner on a stepped clock and checks when units appear, when the
 * wave's end callback fires and how the new units are set up. A test puts waves into the stage
 * config, starts one and steps the game in 10 ms frames, while the fixture notes spawn times and
 * the end relative to the latest start. The waves must be in place before the start, and the start
 * must come before timed stepping, because both measured times are offsets from it. Many tests add
 * an empty second wave so that the first is not the final one, since the final wave also waits for
 * bosses.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyConfigHolder.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/units/UnitsFixture.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

namespace lf::test {
namespace {

class EnemyManagerTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        // One path 1000 long: at the speed of 0.01 that At gives, a walker gets nowhere near its
        // end during a test, so units leave when a test kills them and not by arriving.
        config->pathList = {Vector4List(Line(1000))};
        // The death event is global and outlives a test, so it is emptied on both sides; a
        // listener left behind could run with captured locals that no longer exist.
        Global::OnEnemyDead.Clear();
    }
    void TearDown() override {
        Global::OnEnemyDead.Clear();
        UnitsFixture::TearDown();
    }

    // An entry of a slow unit (it stays on the board) spawning at `time`.
    static EnemyConfig At(float time, const std::string& id = "1") {
        EnemyConfig e = Entry(100, 0.01f);
        e.InstanceId = id;
        e.Time = time;
        return e;
    }
    // The stage's waves, one list of entries each.
    void Waves(std::vector<std::vector<EnemyConfig>> waves) {
        // Replaces whatever waves were set before, so a test can call this again for each case.
        config->eConfigList.clear();
        for (auto& entries : waves) {
            EnemyConfigHolder holder;
            holder.ECData = std::move(entries);
            config->eConfigList.push_back(std::move(holder));
        }
    }
    // Starts wave `round`; the callback counts into `ended`.
    void Start(int round) {
        start = Time::TimeAsDouble();
        // Rounds count from 1: Start(1) plays the first list given to Waves. `ended` keeps
        // counting across starts, while `start` is overwritten, so after a second Start both RunTo
        // and `endedAt` measure from the new wave.
        spawner->StartRound(1, 1, round, [this] {
            ++ended;
            endedAt = Time::TimeAsDouble() - start;
        });
    }
    // Bosses are kept in a list of their own, so both sizes are needed for the number on the
    // board.
    int Live() const { return static_cast<int>(spawner->eList.size() + spawner->eBossList.size()); }
    // Steps frames of 10 ms until `seconds` of game time since Start; records when the live count grew.
    void RunTo(double seconds) {
        // `seconds` is a point in time since Start, not a further duration: RunTo(3) after
        // RunTo(1.3) adds 1.7 s. The 1e-9 absorbs the rounding of many summed 0.01 steps, which
        // could otherwise cost one extra frame.
        while (Time::TimeAsDouble() - start < seconds - 1e-9) {
            const int before = Live();
            Step(1, 0.01);
            // Two units in one frame give two equal times. This sees net growth only, so a death
            // in the same frame as a spawn would hide the spawn.
            if (Live() > before)
                for (int i = before; i < Live(); ++i)
                    spawnTimes.push_back(Time::TimeAsDouble() - start);
        }
    }
    void KillAll(bool bosses) {
        // Works on a copy because Dead takes the unit out of the spawner's list, which would upset
        // a loop running over that list itself.
        const auto units = spawner->eList;
        for (const auto& u : units)
            if (u) u->Dead(true);
        if (!bosses) return;
        const auto list = spawner->eBossList;
        for (const auto& b : list)
            if (b) b->Dead(false);
    }

    double start = 0;
    int ended = 0;
    double endedAt = -1;
    std::vector<double> spawnTimes;
};

// One wave to play: `times` are the entries' spawn times in list order, and `spawnedAt` holds one
// expected moment for each of them.
struct TimelineCase {
    const char* name;
    std::vector<float> times;
    std::vector<double> spawnedAt;  // seconds after the wave began
};

TEST_F(EnemyManagerTest, EntriesSpawnOnTheQuarterSecondClockAfterTheLeadInListOrder) {
    // A spawn comes at the 1 s lead plus the entry's time rounded up to a 0.25 s tick, the first
    // tick being 0.25. So 0.26 rounds to 0.5 and spawns at 1.5, and 0 spawns at 1.25. In the third
    // case the 0.5 entry stands behind the 1.0 entry and comes with it at 2.0.
    const TimelineCase cases[] = {
        {"time 0 at the first tick", {0}, {1.25}},
        {"0.3 and 0.5 at the tick that reads 0.5", {0.3f, 0.5f}, {1.5, 1.5}},
        {"an entry listed after a later one waits for it", {1.0f, 0.5f, 1.25f}, {2.0, 2.0, 2.25}},
        {"a time between ticks at the next tick", {0.26f}, {1.5}},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<EnemyConfig> entries;
        for (float t : c.times)
            entries.push_back(At(t));
        Waves({entries, {}});
        spawnTimes.clear();
        Start(1);
        RunTo(3);
        // The counts must match before the loop, which indexes both lists. The tolerance of 0.011
        // below is one 10 ms frame plus rounding.
        ASSERT_EQ(spawnTimes.size(), c.spawnedAt.size());
        for (size_t i = 0; i < spawnTimes.size(); ++i)
            EXPECT_NEAR(spawnTimes[i], c.spawnedAt[i], 0.011) << i;
        // Clears the board and runs a frame before the next case starts, since walkers left over
        // would hold the next wave open.
        KillAll(true);
        Step();
    }
}

TEST_F(EnemyManagerTest, AWaveEndsWhenEverythingHasSpawnedAndLeft) {
    Waves({{At(0)}, {}});
    Start(1);
    // The entry of time 0 stands from 1.25 s, so 1.3 s is just after it.
    RunTo(1.3);
    EXPECT_EQ(Live(), 1);
    RunTo(3);
    EXPECT_EQ(ended, 0) << "a unit still walks";
    KillAll(false);
    Step(1, 0.01);
    EXPECT_EQ(ended, 1);
}

TEST_F(EnemyManagerTest, AnEmptyWaveEndsRightAfterItsLead) {
    // With no entries there is no tick to wait for: the end comes with the 1 s lead itself, not at
    // the first tick of 1.25 s.
    Waves({{}, {}});
    Start(1);
    RunTo(0.99);
    EXPECT_EQ(ended, 0);
    RunTo(1.05);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt, 1.0, 0.011);
}

TEST_F(EnemyManagerTest, AGroupOfThreeHoldsTheWaveOpenUntilOneAndAHalfSecondsAfterItsFirstUnit) {
    // The group's units come at 1.25, 1.75 and 2.25 s. The group then holds the wave for one more
    // interval after its last unit: 1.25 + 3 * 0.5 = 2.75 s.
    EnemyConfig group = At(0);
    group.gourpCount = 3;
    group.gourpInterval = 0.5f;
    Waves({{group}, {}});
    Start(1);
    // Each unit leaves as soon as it stands: only the group holds the wave open.
    while (Time::TimeAsDouble() - start < 3) {
        // Counted before the frame, because KillAll empties the board after it; RunTo can't be
        // used here, as it leaves the units standing between frames.
        const int before = Live();
        Step(1, 0.01);
        if (Live() > before) spawnTimes.push_back(Time::TimeAsDouble() - start);
        KillAll(false);
    }
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[0], 1.25, 0.011);
    EXPECT_NEAR(spawnTimes[1], 1.75, 0.011);
    EXPECT_NEAR(spawnTimes[2], 2.25, 0.011);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt, 2.75, 0.021);
}

TEST_F(EnemyManagerTest, QuickNextRoundEndsTheWaveAfterItsLastSpawnWhileUnitsStillWalk) {
    // These spawn at 1.25 and 1.5 s. The check at 1.45 s lies between them, where the early
    // request must not yet end the wave.
    Waves({{At(0), At(0.5f)}, {}});
    Start(1);
    spawner->QuickNextRound = true;  // asked early: only the spawning holds the wave now
    RunTo(1.45);
    EXPECT_EQ(ended, 0);
    RunTo(1.6);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt, 1.5, 0.021);
    EXPECT_EQ(Live(), 2);
    // The end of the wave consumes the request; a flag left set would cut the next wave short as
    // well.
    EXPECT_FALSE(spawner->QuickNextRound);
    // The next wave starts clear and waits for the walkers of the last one.
    Start(2);
    // Counted from the second Start. Wave 2 is empty and would have ended after its 1 s lead but
    // for the two walkers.
    RunTo(2);
    EXPECT_EQ(ended, 1);
    KillAll(false);
    Step(1, 0.01);
    EXPECT_EQ(ended, 2);
}

TEST_F(EnemyManagerTest, PauseFreezesTheClockAndHoldsTheWaveOpen) {
    Waves({{At(0.5f)}, {}});
    Start(1);
    // The lead passes during the pause, but the entry clock does not move. After the release at 4
    // s the entry of time 0.5 therefore comes at 4.5 s, not a lead later at 5.5 s.
    spawner->pause = true;
    RunTo(4);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(ended, 0);
    spawner->pause = false;
    RunTo(4.45);
    EXPECT_EQ(Live(), 0);
    RunTo(4.55);
    EXPECT_EQ(Live(), 1);
}

TEST_F(EnemyManagerTest, TheFinalWaveWaitsForItsBossOtherWavesDoNot) {
    for (bool finalWave : {false, true}) {
        SCOPED_TRACE(finalWave ? "final wave" : "first of two");
        EnemyConfig boss = At(0, "boss");
        boss.isBoss = true;
        // With a single list, round 1 is also the last round; the empty second list below makes
        // the same wave an ordinary one.
        if (finalWave)
            Waves({{At(0), boss}});
        else
            Waves({{At(0), boss}, {}});
        ended = 0;
        Start(1);
        RunTo(1.3);
        ASSERT_EQ(spawner->eBossList.size(), 1u);
        KillAll(false);
        RunTo(2);
        // The boss is alive in both cases, and it holds back only the final wave. Killing it
        // afterwards must bring the count to 1 in the final wave and leave it at 1 in the other.
        EXPECT_EQ(ended, finalWave ? 0 : 1);
        KillAll(true);
        Step(1, 0.01);
        EXPECT_EQ(ended, 1);
        Step();
    }
}

TEST_F(EnemyManagerTest, SeveralBossesAreAllKeptFoundAndWaitedFor) {
    // The first boss stands from 1.25 s, the second boss and the plain unit from 1.5 s, so 1.6 s
    // finds all three.
    EnemyConfig boss1 = At(0, "b1"), boss2 = At(0.25f, "b2");
    boss1.isBoss = boss2.isBoss = true;
    Waves({{boss1, boss2, At(0.25f)}});
    std::vector<Enemy*> gone;
    Global::OnEnemyDead.Add(*owner, [&gone](Enemy* e) { gone.push_back(e); });
    Start(1);
    RunTo(1.6);
    ASSERT_EQ(spawner->eBossList.size(), 2u);
    Ref<Enemy> first = spawner->eBossList[0], second = spawner->eBossList[1];
    // The target list puts the plain unit first and then the bosses in the order they spawned.
    auto targets = spawner->GetTotalEnemyTarget();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[1], first);
    EXPECT_EQ(targets[2], second);
    // Kept for comparing addresses after the boss has died; it is never dereferenced.
    Enemy* firstBoss = first.Get();
    KillAll(false);
    first->TakeDamage(1000, nullptr, false);
    RunTo(3);
    EXPECT_EQ(ended, 0) << "the second boss still stands";
    // The plain unit killed just before is the first entry, so the boss is at index 1.
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[1], firstBoss);
    second->Dead(false);
    Step(1, 0.01);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(gone.size(), 3u);
}

TEST_F(EnemyManagerTest, OnEnemyDeadComesForListedUnitsOnly) {
    int dead = 0;
    Global::OnEnemyDead.Add(*owner, [&dead](Enemy*) { ++dead; });
    Ref<Enemy> e = Spawn(Entry(100, 0), Line(10));
    // A barrier's message carries its id only; an unlisted unit is none of the spawner's.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle, {std::any(5)});
    Enemy* stranger = GameObject::Create("Stranger")->AddComponent<Enemy>();
    // The cast to IUnit* matters: std::any gives a value back only under the exact type it was
    // stored with, so a stored Enemy* would not be read as an IUnit*.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle,
                                  {std::any(7), std::any(static_cast<IUnit*>(stranger))});
    EXPECT_EQ(dead, 0);
    e->Dead(true);
    EXPECT_EQ(dead, 1);
    EXPECT_TRUE(spawner->eList.empty());
}

TEST_F(EnemyManagerTest, AnEntryWithoutAKindSpawnsNothingAndHoldsNothingOpen) {
    EnemyConfig none = At(0);
    none.KindId.clear();
    // A valid group of three would hold the wave far beyond 1.3 s; without a kind the group must
    // not count as pending.
    none.gourpCount = 3;
    Waves({{none}, {}});
    Start(1);
    RunTo(1.3);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(EnemyManagerTest, UnitsGetTheirDepthNameAndFirstFace) {
    EnemyConfig met = At(0);
    met.skinID = "2";
    Waves({{met, At(0)}, {}});
    Start(1);
    RunTo(1.3);
    ASSERT_EQ(spawner->eList.size(), 2u);
    auto* a = dynamic_cast<Enemy*>(spawner->eList[0].Get());
    auto* b = dynamic_cast<Enemy*>(spawner->eList[1].Get());
    EXPECT_EQ(a->GetGameObject().Name(), "EnemyE01");
    // Depth starts at -10 and grows by 0.1 for the next unit, which keeps units on the same path
    // from sharing one z.
    EXPECT_FLOAT_EQ(a->GetTransform().Position().z, -10);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().z, -9.9f);
    EXPECT_TRUE(SaveData::GetEnemyMeet("E01"));
}

// Only an entry of skin "2" records its kind as met; an entry of another skin records nothing.
TEST_F(EnemyManagerTest, AKindIsRecordedAsMetOnlyByAnEntryOfSkinTwo) {
    AddKind("E02", "Enemy");
    EnemyConfig other = At(0, "other");
    other.KindId = "E02";
    other.skinID = "1";
    Waves({{other}, {}});
    Start(1);
    RunTo(1.3);
    ASSERT_EQ(spawner->eList.size(), 1u);
    EXPECT_FALSE(SaveData::GetEnemyMeet("E02")) << "skin 1";
    EnemyConfig met = At(0, "met");
    met.KindId = "E02";
    met.skinID = "2";
    Waves({{met}, {}});
    // The skin 1 unit still walks here. That does not delay the new wave's spawns.
    Start(1);
    RunTo(1.3);
    EXPECT_TRUE(SaveData::GetEnemyMeet("E02")) << "skin 2";
}

// A boss of scale 1.6: its parts drawn 1.6 times larger where they stand, its box 1.6 times larger and
// raised by 0.2, its skeleton at 1 / 1.6 of the speed.
TEST_F(EnemyManagerTest, ABossOfScaleOnePointSixIsDrawnLargerAndAnimatesSlower) {
    EnemyConfig boss = At(0, "boss");
    boss.isBoss = true;
    boss.scale = 1.6f;
    // The plain unit is the yardstick: the boss's parts, box and skeleton speed are compared with
    // its values.
    Waves({{At(0), boss}});
    Start(1);
    RunTo(1.3);
    ASSERT_EQ(spawner->eList.size(), 1u);
    ASSERT_EQ(spawner->eBossList.size(), 1u);
    auto* plain = dynamic_cast<Enemy*>(spawner->eList[0].Get());
    Enemy* big = spawner->eBossList[0].Get();
    ASSERT_TRUE(plain && big);
    const auto& plainParts = plain->GetTransform().Children();
    const auto& bigParts = big->GetTransform().Children();
    // Equal and non-empty lists are required first; the loop pairs parts by index and would check
    // nothing on an empty list.
    ASSERT_EQ(bigParts.size(), plainParts.size());
    ASSERT_FALSE(bigParts.empty());
    for (std::size_t i = 0; i < bigParts.size(); ++i) {
        SCOPED_TRACE(bigParts[i]->GetGameObject().Name());
        EXPECT_NEAR(bigParts[i]->LocalScale().x, plainParts[i]->LocalScale().x * 1.6f, 1e-5);
        EXPECT_NEAR(bigParts[i]->LocalScale().y, plainParts[i]->LocalScale().y * 1.6f, 1e-5);
        EXPECT_FLOAT_EQ(bigParts[i]->LocalScale().z, 1);
        EXPECT_NEAR(bigParts[i]->LocalPosition().y, plainParts[i]->LocalPosition().y, 1e-5) << "not moved";
    }
    auto* plainBox = plain->GetComponent<BoxCollider2D>();
    auto* bigBox = big->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(plainBox && bigBox);
    EXPECT_NEAR(bigBox->Size().x, plainBox->Size().x * 1.6f, 1e-5);
    EXPECT_NEAR(bigBox->Size().y, plainBox->Size().y * 1.6f, 1e-5);
    EXPECT_NEAR(bigBox->Offset().y, 0.2f, 1e-5);
    ASSERT_TRUE(big->skeleton);
    EXPECT_NEAR(big->skeleton->TimeScale(), 0.625f, 1e-5);
    ASSERT_TRUE(plain->skeleton);
    EXPECT_FLOAT_EQ(plain->skeleton->TimeScale(), 1);
}

TEST_F(EnemyManagerTest, ADelayedDerivedUnitHoldsTheWaveUntilItStands) {
    EnemyConfig derived = Entry(50, 0.01f);
    derived.InstanceId = "d1";
    config->deriveConfig.ECData = {derived};
    Waves({{}, {}});
    Start(1);
    // The last argument is the delay of 2 s. The wave is empty and would end at 1 s, but the
    // pending unit keeps it open until it has stood and left.
    spawner->CreateForDerive("d1", EnemyFace::Right, {3, 0, 0}, Line(1000), 1, true, 2.0f);
    RunTo(1.9);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Live(), 0);
    RunTo(2.05);
    ASSERT_EQ(Live(), 1);
    EXPECT_NEAR(spawner->eList[0]->GetTransform().Position().x, 3, 0.01);
    KillAll(false);
    Step(1, 0.01);
    EXPECT_EQ(ended, 1);
    // An id the derive asset lacks spawns nothing.
    spawner->CreateForDerive("nope", EnemyFace::Right, {3, 0, 0}, Line(10), 1, false, 0);
    EXPECT_EQ(Live(), 0);
}

}  // namespace
}  // namespace lf::test
