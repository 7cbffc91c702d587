/*
 * Follows a unit that turns into an egg on a fatal hit and later hatches, and checks its timing,
 * health, listing and payment at each stage. The fatal hit starts a 0.5 s change, then the egg can
 * be hurt for 5 s, then a second 0.5 s change leads to the hatch at 6 s. During both changes the
 * unit counts as dead to attackers although it stays in the spawner's list. Breaking the egg, or a
 * forced death, is the death that really removes it.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/StageConfig.h"
#include "tests/units/UnitsFixture.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemies/EnemyReborner.h"
#include "units/enemy_skills/EnemySkill1007.h"

namespace lf::test {
namespace {

class EnemyRebornerTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        AddKind("E06", "EnemyReborner");
        // From these values the egg lasts 0.5 + 5 + 0.5 = 6 s, and for an entry of 100 health it
        // holds 0.3 * 100 = 30.
        WriteKindSkill("ES1007", 2, {{"rebornWait", 5}, {"changeTime", 0.5}, {"eggHpPercent", 0.3}});
    }
    // A reborner with 100 health walking `speed` along a long road, with the rebirth as its first skill
    // and `second` as its second.
    EnemyReborner* Reborner(float speed = 0, const std::string& second = "", int secondLevel = 1) {
        EnemyConfig e = Entry(100, speed);
        e.KindId = "E06";
        e.skl1ID = "ES1007";
        e.skl1Lv = 1;
        e.skl2ID = second;
        e.skl2Lv = secondLevel;
        e.deriveInstanceID = "d";
        // The cast gives null if the kind spawned another class, so a test checks the result
        // before using it.
        return dynamic_cast<EnemyReborner*>(Spawn(e, Line(1000)));
    }
    static float Health(IUnit* u) {
        float hp = 0, full = 0, shield = 0;
        u->GetHp(hp, full, shield);
        return hp;
    }
    static float Full(IUnit* u) {
        float hp = 0, full = 0, shield = 0;
        u->GetHp(hp, full, shield);
        return full;
    }
};

TEST_F(EnemyRebornerTest, AnEggHatchesSixSecondsAfterTheFatalHitIgnoringHitsWhileItChanges) {
    EnemyReborner* unit = Reborner();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->skill1007, nullptr);
    unit->TakeDamage(100, nullptr, false);
    // An egg where it fell: still listed, still running, no death.
    EXPECT_TRUE(unit->inReborn);
    EXPECT_TRUE(unit->running);
    EXPECT_EQ(spawner->eList.size(), 1u);
    // The first change: dead to every attacker, hits ignored.
    StepSeconds(0.48);
    EXPECT_TRUE(unit->IsDead());
    unit->TakeDamage(5, nullptr, false);
    EXPECT_FLOAT_EQ(Health(unit), 30);
    StepSeconds(0.04);  // 0.52 s
    EXPECT_FALSE(unit->IsDead());
    unit->TakeDamage(5, nullptr, false);
    EXPECT_FLOAT_EQ(Health(unit), 25);
    // The second change from 5.5 s.
    StepSeconds(4.96);  // 5.48 s
    EXPECT_FALSE(unit->IsDead());
    StepSeconds(0.04);  // 5.52 s
    EXPECT_TRUE(unit->IsDead());
    unit->TakeDamage(5, nullptr, false);
    EXPECT_FLOAT_EQ(Health(unit), 25);
    StepSeconds(0.46);  // 5.98 s
    EXPECT_TRUE(unit->inReborn);
    StepSeconds(0.04);  // 6.02 s
    EXPECT_FALSE(unit->inReborn);
    EXPECT_FALSE(unit->IsDead());
    // Hatched with the entry's health (its bar's full health is the unit's again).
    EXPECT_FLOAT_EQ(Health(unit), 100);
    EXPECT_FLOAT_EQ(Full(unit), 100);
}

TEST_F(EnemyRebornerTest, TheEggsSixSecondsAreGameTime) {
    // Real seconds until the hatch at each time scale; a pause holds the egg whatever the real time.
    struct Case {
        float scale;
        double hatch;
    } cases[] = {{2, 3}, {0.5f, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SetTimeScale(1);
        EnemyReborner* unit = Reborner();
        ASSERT_NE(unit, nullptr);
        SetTimeScale(c.scale);
        unit->TakeDamage(100, nullptr, false);
        // StepSeconds counts real time, so this stops 0.06 s before the hatch and the next step
        // ends 0.06 s after it.
        StepSeconds(c.hatch - 0.06);
        EXPECT_TRUE(unit->inReborn) << "still an egg just before";
        StepSeconds(0.12);
        EXPECT_FALSE(unit->inReborn) << "hatched just after";
        // Removes the unit directly, without a death, so the next case starts with its own unit.
        lf::Destroy(&unit->GetGameObject());
        Step();
    }
    SetTimeScale(1);
    EnemyReborner* unit = Reborner();
    ASSERT_NE(unit, nullptr);
    unit->TakeDamage(100, nullptr, false);
    StepSeconds(1);
    SetTimeScale(0);
    StepSeconds(20);
    EXPECT_TRUE(unit->inReborn) << "paused: no time passes for the egg";
    SetTimeScale(1);
    // 1 s before the pause plus 4.94 s after it makes 5.94 s; the 20 paused seconds add nothing.
    StepSeconds(4.94);
    EXPECT_TRUE(unit->inReborn);
    StepSeconds(0.12);
    EXPECT_FALSE(unit->inReborn) << "six seconds of game time in all";
}

TEST_F(EnemyRebornerTest, AHatchedUnitWalksOnFromWhereItFell) {
    EnemyReborner* unit = Reborner(1);
    ASSERT_NE(unit, nullptr);
    StepSeconds(1);
    const float fell = unit->GetTransform().Position().x;
    unit->TakeDamage(100, nullptr, false);
    // At 5.9 s it is still an egg and must not have moved. The next 1.1 s leave about a second of
    // walking at speed 1 after the hatch, hence the loose bound of 0.5.
    StepSeconds(5.9);
    EXPECT_FLOAT_EQ(unit->GetTransform().Position().x, fell);
    StepSeconds(1.1);
    EXPECT_GT(unit->GetTransform().Position().x, fell + 0.5f);
}

TEST_F(EnemyRebornerTest, TheEggsHealthIsAShareOfTheEntryAndItsHealStopsAtTheUnitsFullHealth) {
    EnemyReborner* unit = Reborner();
    ASSERT_NE(unit, nullptr);
    unit->TakeDamage(100, nullptr, false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Health(unit), 30);
    EXPECT_FLOAT_EQ(Full(unit), 30);
    // Negative damage heals. 30 + 200 is cut at 100, although GetHp reports 30 as the egg's full
    // health.
    unit->TakeDamage(-200, nullptr, false);
    EXPECT_FLOAT_EQ(Health(unit), 100);  // the unit's full health, not the egg's
    // A shield still comes first.
    unit->TakeShield(10);
    // The shield takes 10 of the 15 and health the other 5: 100 - 5 = 95.
    unit->TakeDamage(15, nullptr, false);
    EXPECT_FLOAT_EQ(Health(unit), 95);
}

TEST_F(EnemyRebornerTest, TheKillerIsPaidOnceForTheDeathThatRemovesTheUnit) {
    EnemyReborner* unit = Reborner();
    ASSERT_NE(unit, nullptr);
    int paid = 0;
    int deaths = 0;
    unit->OndDead.Add(*owner, [&deaths](Enemy*) { ++deaths; });
    const KillAction pay(*owner, [&paid](Vector3, IUnit*) { ++paid; });
    unit->TakeDamage(100, pay, false);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(deaths, 0);
    // Passes the first change, during which the next hit would be ignored.
    StepSeconds(1);
    unit->TakeDamage(29, pay, false);  // the egg holds 30
    EXPECT_EQ(paid, 0);
    // The 29 before left 1 health, so this hit breaks the egg and the same action, unpaid at the
    // first fatal hit, now pays.
    unit->TakeDamage(2, pay, false);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(spawner->eList.empty());
    unit->TakeDamage(10, pay, false);
    EXPECT_EQ(paid, 1);
}

TEST_F(EnemyRebornerTest, AForcedDeathNeverMakesAnEgg) {
    EnemyReborner* unit = Reborner();
    ASSERT_NE(unit, nullptr);
    // A forced death skips the rebirth and delists the unit at once.
    unit->Dead(true);
    EXPECT_FALSE(unit->inReborn);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_TRUE(spawner->eList.empty());
}

TEST_F(EnemyRebornerTest, ATwiceHatchedSplitterSplitsOnce) {
    WriteKindSkill("ES1001", 3, {{"offest", 0.3}});
    EnemyConfig d = Entry(10, 0);
    d.InstanceId = "d";
    config->deriveConfig.ECData.push_back(d);
    EnemyReborner* unit = Reborner(0, "ES1001", 1);
    ASSERT_NE(unit, nullptr);
    // Two full lives: each fatal hit makes an egg, and 6.1 s later the unit has hatched. If the
    // split fired at each fatal hit instead of at the final death, more than one unit would be
    // standing at the end.
    for (int life = 0; life < 2; ++life) {
        unit->TakeDamage(1000, nullptr, false);
        StepSeconds(6.1);
        ASSERT_FALSE(unit->inReborn);
    }
    unit->TakeDamage(1000, nullptr, false);  // an egg again
    StepSeconds(0.6);
    unit->TakeDamage(1000, nullptr, false);  // the egg broken: the death hook fires
    // The split's first unit comes one second after the death, and at level 1 it is the sole one.
    StepSeconds(1.1);
    EXPECT_EQ(spawner->eList.size(), 1u);
}

TEST_F(EnemyRebornerTest, WithoutItsRebirthSkillAReborneLogsAndUsesTheDefaultTimings) {
    EnemyConfig e = Entry(100, 0);
    e.KindId = "E06";
    // The entry names no skill, so the rebirth values cannot be loaded; the unit still spawns and
    // falls back to its defaults.
    auto* unit = dynamic_cast<EnemyReborner*>(Spawn(e, Line(100)));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(log.Contains("技能 EnemySkill1007 加载错误"));
    EXPECT_FLOAT_EQ(unit->RebornWait(), 5);
    EXPECT_FLOAT_EQ(unit->EggHpPercent(), 0.3f);
}

}  // namespace
}  // namespace lf::test
