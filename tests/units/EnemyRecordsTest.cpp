/*
 * Checks the plain records behind enemies without spawning a unit: looking up a wave's entry by
 * id, scaling health by difficulty, and each unit's own book of buffs. One buff record can be
 * shared by several units, so remaining time and damage live in the unit's book and the record
 * stays unchanged. In the book a buff is added first and then registered, which starts its timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/EnemyConfigHolder.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"
#include "units/enemies/UnitBuffs.h"

namespace lf::test {
namespace {

class EnemyRecordsTest : public EngineTest {};

TEST_F(EnemyRecordsTest, AnIdGivenTwiceInAWaveFindsTheEarlierEntry) {
    EnemyConfigHolder wave;
    wave.ECData.resize(3);
    wave.ECData[0].InstanceId = "a";
    wave.ECData[1].InstanceId = "b";
    wave.ECData[1].KindId = "first";
    wave.ECData[2].InstanceId = "b";
    wave.ECData[2].KindId = "second";
    // The search takes the first match from the front and compares case, so "B" finds nothing; a
    // miss gives null.
    ASSERT_NE(wave.GetConfigWithId("b"), nullptr);
    EXPECT_EQ(wave.GetConfigWithId("b")->KindId, "first");
    EXPECT_EQ(wave.GetConfigWithId("B"), nullptr);
    EXPECT_EQ(wave.GetConfigWithId("c"), nullptr);
}

TEST_F(EnemyRecordsTest, HealthCarriesTheDifficultyValue) {
    Global::SetDifficultValue(1.2f);
    EnemyConfig e;
    e.hp = 100;
    // 100 * 1.2 = 120; the stored `hp` stays the raw value and Hp() applies the factor.
    EXPECT_FLOAT_EQ(e.Hp(), 120);
}

std::shared_ptr<EnemyBuffInstance> Timed(float duration) {
    auto b = std::make_shared<EnemyBuffInstance>();
    b->buffDuration = duration;
    return b;
}

struct TimingCase {
    const char* name;
    float duration;
    std::vector<bool> ticks;  // BuffTiming's answers at successive 0.5 s steps
};

TEST_F(EnemyRecordsTest, AUnitsTimerCountsDownByTheTickAndForgetsItselfWhenItRunsOut) {
    // A timer that reaches exactly 0 has run out, so 0.5 s answers false at once. 1.2 s goes to
    // 0.7, 0.2 and then below zero. The second false for 0.3 s shows that asking again after the
    // timer is forgotten also gives false.
    const TimingCase cases[] = {
        {"0.3 s runs out at the first tick", 0.3f, {false, false}},
        {"0.5 s runs out at the first tick", 0.5f, {false}},
        {"1.2 s lasts two ticks", 1.2f, {true, true, false}},
        {"-100 never runs out", EnemyBuffInstance::kForever, {true, true, true, true}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh book for each case, so no timer carries over.
        UnitBuffs book;
        auto buff = Timed(c.duration);
        book.Add(buff);
        book.RegisterID(buff);
        for (size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_EQ(book.BuffTiming(buff.get(), 0.5f), c.ticks[i]) << i;
    }
    // Never registered: no timer, so the unit drops the record.
    UnitBuffs book;
    auto stray = Timed(5);
    book.Add(stray);
    EXPECT_FALSE(book.BuffTiming(stray.get(), 0.5f));
}

TEST_F(EnemyRecordsTest, OneRecordKeepsEachUnitsPartApartAndTheStrongerDamage) {
    auto buff = Timed(2);
    UnitBuffs a, b;
    EXPECT_TRUE(a.Add(buff));
    // The second Add of the same record is refused, so a unit holds it once.
    EXPECT_FALSE(a.Add(buff));
    b.Add(buff);
    a.RegisterID(buff);
    b.RegisterID(buff);
    a.BuffTiming(buff.get(), 0.5f);
    EXPECT_FLOAT_EQ(a.RemainingTime(buff.get()), 1.5f);
    EXPECT_FLOAT_EQ(b.RemainingTime(buff.get()), 2);
    a.RegisterID(buff);  // taken again: the full duration
    EXPECT_FLOAT_EQ(a.RemainingTime(buff.get()), 2);
    a.RegisterDamage(buff, 30);
    // The weaker 10 does not replace the 30 already noted.
    a.RegisterDamage(buff, 10);
    b.RegisterDamage(buff, 10);
    EXPECT_FLOAT_EQ(a.GetSendDamage(buff.get()), 30);
    EXPECT_FLOAT_EQ(b.GetSendDamage(buff.get()), 10);
    // Clears this unit's timer and damage; the other book keeps its own for the same record.
    a.UnRegisterAll(buff.get());
    EXPECT_FALSE(a.HasTimer(buff.get()));
    EXPECT_FLOAT_EQ(a.GetSendDamage(buff.get()), 0);
    EXPECT_TRUE(b.HasTimer(buff.get()));
    EXPECT_EQ(buff->buffDuration, 2) << "the record itself is never written";
}

}  // namespace
}  // namespace lf::test
