/*
 * Exercises the apple prop's flight in a battle built by the fixture. A test sets the saved count,
 * makes the props, then casts, paid or free, and steps the clock. The cast sets the apple flying
 * and holds the spawner through its pause flag until the flight ends. The tests then read health,
 * energy, stun, bursts and the saved count. Changes to the prop's asset are written before the
 * props are made.
 */
#include <string>

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyConfigHolder.h"
#include "foundation/records/PropType.h"
#include "foundation/records/StageConfig.h"
#include "profile/SaveData.h"
#include "tests/units/ItemSkillFixture.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero/Hero.h"
#include "units/props/GoldApple.h"
#include "units/props/ItemSkill03.h"

namespace lf::test {
namespace {

class ItemSkill03Test : public ItemSkillFixture {
  protected:
    // Saves the count before making the props, then returns the third prop from the stage's own
    // slot. A count of 0 is valid here, as free casts need none.
    ItemSkill03* Apple(int count) {
        SaveData::SavePropCount(PropType::PropThree, count);
        ItemSkill::SetUpBattleProps(*stage, false);
        return stage->ItemSkill03_.Get();
    }
    // A unit standing at (x, y) with `hp`.
    Enemy* EnemyAt(float x, float y, float hp, bool boss = false) {
        EnemyConfig e = Entry(hp, 0);
        e.isBoss = boss;
        // The path starts at the given point and runs 100 units to the right. The position is then
        // set again, keeping the z that the spawn gave.
        Enemy* unit = Spawn(e, {{x, y, 0, 0}, {x + 100, y, 0, 0}});
        if (unit) unit->GetTransform().SetPosition({x, y, unit->GetTransform().Position().z});
        return unit;
    }
    static float Health(IUnit* u) {
        float hp = 0, full = 0, shield = 0;
        u->GetHp(hp, full, shield);
        return hp;
    }
};

TEST_F(ItemSkill03Test, NothingSpawnsWhileTheAppleFliesAndTheWaveGoesOnAfter) {
    // A wave with an entry on every tick of its clock.
    EnemyConfigHolder wave;
    // Entries fall due from 0.25 s to 10 s, while the test steps 4.5 s in all, so the wave cannot
    // simply run out while the list is being compared.
    for (int i = 1; i <= 40; ++i) {
        EnemyConfig e = Entry(100, 0);
        e.Time = 0.25f * static_cast<float>(i);
        wave.ECData.push_back(e);
    }
    config->eConfigList = {wave};
    // The apple flies above the road, so that it touches none of the wave.
    WriteProp(3, {{"goldAppleStartPosition", {-5, 5, 0}}, {"goldAppleEndPosition", {5, 5, 0}}});
    ItemSkill03* apple = Apple(1);
    ASSERT_NE(apple, nullptr);
    spawner->StartRound(1, 1, 1, nullptr);
    StepSeconds(2.1);  // the lead and three ticks
    const size_t before = spawner->eList.size();
    // Without a running wave, the equality during the flight would hold trivially.
    ASSERT_GT(before, 0u);
    ASSERT_TRUE(apple->CastSkill({0, 0, 0}));
    EXPECT_TRUE(spawner->pause);
    // 1.9 s stays inside the 2 s flight, the next 0.2 s passes its end, and the last 0.3 s is
    // longer than one 0.25 s tick, so another entry falls due.
    StepSeconds(1.9);
    EXPECT_EQ(spawner->eList.size(), before);
    StepSeconds(0.2);  // the flight has ended
    EXPECT_FALSE(spawner->pause);
    StepSeconds(0.3);
    EXPECT_GT(spawner->eList.size(), before);
}

TEST_F(ItemSkill03Test, TheEnemiesOnTheBoardAreStunnedThoseThatComeAfterAreNot) {
    ItemSkill03* apple = Apple(1);
    // Both units stand 3 units off the line y = 0 that the apple follows by default, so it stuns
    // without touching. The only difference between them is being spawned before or after the
    // cast.
    Enemy* there = EnemyAt(0, 3, 100);
    ASSERT_TRUE(apple->CastSkill({0, 0, 0}));
    Enemy* later = EnemyAt(0, -3, 100);
    StepSeconds(0.1);
    EXPECT_TRUE(there->IsStunned());
    EXPECT_FALSE(later->IsStunned());
    // The stun lasts value3 seconds.
    StepSeconds(kStun + 0.5);
    EXPECT_FALSE(there->IsStunned());
}

TEST_F(ItemSkill03Test, TheAppleKillsTheOrdinaryEnemiesItTouchesAndHurtsABoss) {
    ItemSkill03* apple = Apple(1);
    Enemy* ordinary = EnemyAt(-2, 0, 200000);
    Enemy* boss = EnemyAt(2, 0, 10000, true);
    Enemy* away = EnemyAt(0, 3, 100);
    StepSeconds(3.1);  // the boss's arrival holds the board for 3 s of real time
    // Read after the wait, so that only what the casts bring is compared.
    const float energy = stage->Energy();
    ASSERT_TRUE(apple->CastSkill({0, 0, 0}));
    StepSeconds(kFlight + 0.1);
    // An ordinary enemy loses a fixed constant, a boss the asset's value1: 10000 - 500 = 9500. The
    // large health pools leave both alive, so the energy must not change.
    EXPECT_FLOAT_EQ(Health(ordinary), 200000 - ItemSkill03::kOrdinaryDamage);
    EXPECT_FLOAT_EQ(Health(boss), 10000 - kAppleBoss);
    EXPECT_FLOAT_EQ(Health(away), 100);
    EXPECT_FLOAT_EQ(stage->Energy(), energy);
    // Held by Ref because the unit may already be destroyed when it is checked. Its death pays 10
    // energy.
    const Ref<Enemy> small(EnemyAt(0, 0, 10));
    ASSERT_TRUE(apple->FreeCastSkill());
    StepSeconds(kFlight + 0.1);
    EXPECT_TRUE(!small || small->IsDead());
    EXPECT_FLOAT_EQ(stage->Energy(), energy + 10);
}

TEST_F(ItemSkill03Test, AFreeAppleAfterAReviveSpendsNothing) {
    // 0 shows that a free cast needs no stock, 2 that it takes none.
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        ItemSkill03* apple = Apple(count);
        ASSERT_NE(apple, nullptr);
        EXPECT_TRUE(apple->FreeCastSkill());
        EXPECT_TRUE(spawner->pause);
        EXPECT_TRUE(apple->bombNow->ActiveSelf());
        EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree), count);
        // Slot 2 is the third prop's, and a free cast must not start its cool-down.
        EXPECT_LE(hero->ItemIsCoolTime(2), 0);
        StepSeconds(kFlight + 0.1);
        EXPECT_FALSE(spawner->pause);
        // Removes this pass's prop before the next pass makes its own on the same stage.
        lf::Destroy(apple);
        Step();
    }
}

TEST_F(ItemSkill03Test, OneFlightBringsExactlyTenBurstsSpreadOverIt) {
    ItemSkill03* apple = Apple(2);
    ASSERT_TRUE(apple->CastSkill({0, 0, 0}));
    GoldApple* ga = apple->ga.Get();
    ASSERT_NE(ga, nullptr);
    // One at the cast, then one every value2 / 10 = 0.2 s.
    EXPECT_EQ(ga->effList.size(), 1u);
    // Bursts at 0, 0.2, 0.4, 0.6 and 0.8 s make five. The tenth comes at 1.8 s, and none may
    // follow at the flight's end.
    StepSeconds(0.9);
    EXPECT_EQ(ga->effList.size(), 5u);
    StepSeconds(1.3);
    EXPECT_EQ(ga->effList.size(), 10u);
    EXPECT_FALSE(apple->bombNow->ActiveSelf());
    // A second flight reuses the ten.
    hero->SetItemCooldown(2, 0);
    ASSERT_TRUE(apple->CastSkill({0, 0, 0}));
    StepSeconds(kFlight + 0.1);
    EXPECT_EQ(ga->effList.size(), 10u);
}

TEST_F(ItemSkill03Test, TheFlightAndTheHeldWavesLastItsSecondsOfGameTime) {
    // Real seconds the spawner stays held at each time scale.
    struct Case {
        float scale;
        // The 2 s flight takes 1 s of real time at scale 2 and 4 s at scale 0.5.
        double held;
    } cases[] = {{2, kFlight / 2}, {0.5f, kFlight * 2}};
    ItemSkill03* apple = Apple(0);
    ASSERT_NE(apple, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SetTimeScale(c.scale);
        ASSERT_TRUE(apple->FreeCastSkill());
        // Checks 0.06 s before the expected end, then 0.06 s after it.
        StepSeconds(c.held - 0.06);
        EXPECT_TRUE(spawner->pause) << "held just before";
        EXPECT_TRUE(apple->bombNow->ActiveSelf());
        StepSeconds(0.12);
        EXPECT_FALSE(spawner->pause) << "going on just after";
        StepSeconds(0.1);
    }
    // Paused, the apple hangs in the air and the waves stay held.
    SetTimeScale(1);
    ASSERT_TRUE(apple->FreeCastSkill());
    StepSeconds(0.5);
    SetTimeScale(0);
    StepSeconds(10);
    EXPECT_TRUE(spawner->pause);
    SetTimeScale(1);
    // The ten paused seconds add nothing: 0.5 + 1.44 = 1.94 s of flight here, and 2.06 s after the
    // next step.
    StepSeconds(kFlight - 0.5 - 0.06);
    EXPECT_TRUE(spawner->pause);
    StepSeconds(0.12);
    EXPECT_FALSE(spawner->pause);
}

TEST_F(ItemSkill03Test, WithoutItsTemplateTheAppleSpendsNothing) {
    WriteProp(3, {{"applePrefab", "ABPrefab/Item/Common/NoSuchApple"}});
    ItemSkill03* apple = Apple(2);
    ASSERT_NE(apple, nullptr);
    EXPECT_FALSE(apple->CastSkill({0, 0, 0}));
    // The free cast is refused too, and neither refusal leaves the waves held.
    EXPECT_FALSE(apple->FreeCastSkill());
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree), 2);
    EXPECT_FALSE(spawner->pause);
}

}  // namespace
}  // namespace lf::test
