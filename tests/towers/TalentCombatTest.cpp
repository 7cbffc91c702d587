// The combat condition talents: enemies in range, the target's state, kills, the game speed and the
// waves, on towers of the headless battle scene stepped frame by frame.
#include <memory>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/TalentFixture.h"
#include "towers/talents/TowerTalent1012.h"
#include "towers/talents/TowerTalent1013.h"
#include "towers/talents/TowerTalent1014.h"
#include "towers/talents/TowerTalent1016.h"
#include "towers/talents/TowerTalent1018.h"
#include "towers/talents/TowerTalent1020.h"
#include "towers/talents/TowerTalent1022.h"
#include "towers/talents/TowerTalent1023.h"

namespace {

using lf::Vector3;
using lf::test::FakeUnit;

// An enemy that is slowed.
class SlowedUnit : public FakeUnit {
  public:
    SlowedUnit() = default;
    SlowedUnit(const SlowedUnit& other) : FakeUnit(other) {}
    // Reports a slow with no debuff on the unit, so the slow share can be tested without any buff
    // timing.
    bool IsMoveSpeedDown() override { return true; }
};

class TalentCombatTest : public lf::test::TalentFixture {
  protected:
    void SetUp() override {
        TalentFixture::SetUp();
        NewBattle();
    }
    // A battle controller in its first wave.
    void NewBattle() {
        MakeStage(0);
        // Written straight into the field, without raising the round event: a tower placed
        // afterwards takes its first wave strength from this value.
        stage->round = 1;
    }
    static void MoveTo(FakeUnit* unit, Vector3 at) { unit->GetTransform().SetPosition(at); }
    // The buff of this tower that the talent keeps for it.
    template <class Kind>
    static std::shared_ptr<TowerBuffInstance> BuffOf(const Kind& talent, const Tower* tower) {
        // The talent keeps one buff per tower, keyed by the tower's instance id. A missing entry
        // gives null, which Carries treats as not carried.
        auto it = talent.buffDict.find(tower->GetInstanceID());
        return it == talent.buffDict.end() ? nullptr : it->second;
    }
    // Compares pointers, not values: an equal buff from another talent does not count, and a null
    // buff is never carried.
    static bool Carries(const Tower* tower, const std::shared_ptr<TowerBuffInstance>& buff) {
        return buff &&
               std::find(tower->buffList.begin(), tower->buffList.end(), buff) != tower->buffList.end();
    }
};

TEST_F(TalentCombatTest, EnemiesEnteringAndLeavingTheRangeSwitchTheirBuffs) {
    auto many = MakeTalent<TowerTalent1012>("TTW202", {0.1f});
    auto one = MakeTalent<TowerTalent1013>("TTW208", {0.3f});
    General(many, 1);
    General(one, 1);
    Tower* tower = Place({0, 0, 0});  // range 2
    // The enemies start at x = 6, well outside the range of 2, so the first row sees an empty
    // range and each later row changes the count by one unit at most.
    FakeUnit* units[3] = {MakeEnemy({6, 0, 0}), MakeEnemy({6, 1, 0}), MakeEnemy({6, 2, 0})};
    FakeUnit* barrier = MakeEnemy({6, 3, 0}, 100, "Barrier");
    struct Move {
        const char* what;
        FakeUnit* unit;
        Vector3 to;
        float manyStrength;
        bool oneHeld;
    } moves[] = {
        {"none in range", nullptr, {}, 0, false},
        {"one enters", units[0], {1, 0, 0}, 0.1f, true},
        {"a second enters", units[1], {0, 1, 0}, 0.2f, false},
        {"a third enters", units[2], {-1, 0, 0}, 0.3f, false},
        {"a barrier enters: not counted", barrier, {0, -1, 0}, 0.3f, false},
        {"one leaves", units[0], {6, 0, 0}, 0.2f, false},
        {"another leaves", units[1], {6, 1, 0}, 0.1f, true},
        {"the last leaves", units[2], {6, 2, 0}, 0, false},
    };
    // The units keep their places from row to row, so the order matters: each row's expected
    // strength is the result of all moves up to it.
    for (const Move& s : moves) {
        if (s.unit) MoveTo(s.unit, s.to);
        Step(2);
        // Both talents raise the same buff type on one tower, so the single-enemy talent's 0.3 is
        // taken off first. With one enemy the sum is 0.4 and 0.1 remains; with two it is 0.2 and
        // nothing is taken off.
        EXPECT_FLOAT_EQ(Strength(*tower, TowerBuffType::Atk) - (s.oneHeld ? 0.3f : 0), s.manyStrength)
            << s.what;
        // At strength 0 the buff has to be out of the tower's list, not left in it with no effect.
        EXPECT_EQ(Carries(tower, BuffOf(*many, tower)), s.manyStrength > 0) << s.what;
        EXPECT_EQ(Carries(tower, BuffOf(*one, tower)), s.oneHeld) << s.what;
    }
}

// Both talents are on the tower at once, so every hit also shows that the share meant for the
// other kind of target stays out.
TEST_F(TalentCombatTest, TheTargetsStateAddsAShareOfTheLevelsBaseAttackBeforeTheCrit) {
    General(MakeTalent<TowerTalent1014>("TTW109", {0.25f}), 1);
    General(MakeTalent<TowerTalent1020>("TTW110", {0.5f}), 1);
    Tower* tower = Build({0, 0, 0}, MakeData(), 2);  // base attack 20 at level 2
    Step(2);
    FakeUnit* plain = MakeEnemy({1, 0, 0}, 1000);
    lf::GameObject* slowedObject = lf::GameObject::Create("Slowed");
    slowedObject->SetTag("Enemy");
    auto* slowed = slowedObject->AddComponent<SlowedUnit>();
    slowed->hp = slowed->oriHp = 1000;
    Barrier* barrier = MakeBarrier({0, 1, 0}, 1000);

    tower->SendDamage(plain, 0, false, {});
    tower->SendDamage(slowed, 0, false, {});
    tower->SendDamage(slowed, 0, true, {});
    EXPECT_EQ(plain->hits, std::vector<float>{20});
    // The slow share gives 20 + 5 = 25, and the crit doubles that to 50.
    EXPECT_EQ(slowed->hits, (std::vector<float>{20 + 20 * 0.25f, (20 + 20 * 0.25f) * 2}))
        << "the chain's share first, then the crit multiplier";
    // The barrier's loss is read as a difference of its hp, since it keeps no list of hits as the
    // fake units do. The expected loss is 20 + 30 = 50.
    float before = 0, full = 0, shield = 0;
    barrier->GetHp(before, full, shield);
    tower->SendDamage(barrier, 0, false, {});
    float after = 0;
    barrier->GetHp(after, full, shield);
    EXPECT_FLOAT_EQ(before - after, 20 + 20 * 1.5f) << "a barrier: base x (value 1 + 1), not the slow share";
}

TEST_F(TalentCombatTest, EachKillHoldsTheSpeedBuffForTheSumOfItsKillsOnGameTime) {
    auto streak = MakeTalent<TowerTalent1016>("TTW205", {0.2f}, {0.5f});
    General(streak, 1);
    Tower* tower = Place({0, 0, 0});
    // The buff exists from the moment the talent is attached, with a duration of 0; kills put it
    // on the tower.
    auto buff = BuffOf(*streak, tower);
    ASSERT_TRUE(buff);
    FakeUnit* tough = MakeEnemy({1, 0, 0}, 1000);
    tower->SendDamage(tough, 0, false, {});
    EXPECT_FALSE(Carries(tower, buff)) << "a hit that does not kill";
    // An area blast runs the after-hit hook once per blast without a unit: no kill.
    tower->EndHitCalculate(nullptr);
    EXPECT_FALSE(Carries(tower, buff));
    EXPECT_FLOAT_EQ(buff->buffDuration, 0);

    // 5 hp is below the level 1 attack of 10, so a single hit kills.
    tower->SendDamage(MakeEnemy({1, 0, 0}, 5), 0, false, {});
    EXPECT_TRUE(Carries(tower, buff));
    EXPECT_FLOAT_EQ(buff->buffDuration, 0.5f);
    // A speed buff of 0.2 divides the interval of 1 s by 1.2, to about 0.83 s.
    EXPECT_FLOAT_EQ(tower->attackInterval, 1 / 1.2f);
    // The two steps straddle the limit: 0.48 s is inside the 0.5 s hold, 0.52 s is past it.
    StepSeconds(0.48);
    EXPECT_TRUE(Carries(tower, buff)) << "held just under 0.5 s";
    StepSeconds(0.04);
    EXPECT_FALSE(Carries(tower, buff)) << "gone just after";
    EXPECT_FLOAT_EQ(tower->attackInterval, 1);

    // Two kills 0.3 s apart: the second restarts the timer at the grown duration 1 s.
    tower->SendDamage(MakeEnemy({1, 0, 0}, 5), 0, false, {});
    StepSeconds(0.3);
    tower->SendDamage(MakeEnemy({1, 0, 0}, 5), 0, false, {});
    // The sum outlives the lapse of the buff: 0.5 s from the earlier kill, 1 s with the next and
    // 1.5 s with this one. The hold runs from this last kill, so 1.46 s is still inside and 1.52 s
    // is past it.
    EXPECT_FLOAT_EQ(buff->buffDuration, 1.5f);
    StepSeconds(1.46);
    EXPECT_TRUE(Carries(tower, buff));
    StepSeconds(0.06);
    EXPECT_FALSE(Carries(tower, buff));
}

TEST_F(TalentCombatTest, TheKillStreaksHoldCountsGameTime) {
    auto streak = MakeTalent<TowerTalent1016>("TTW205", {0.2f}, {0.5f});
    General(streak, 1);
    Tower* tower = Place({0, 0, 0});
    auto buff = BuffOf(*streak, tower);
    ASSERT_TRUE(buff);
    // At speed 2 the first kill's 0.5 s of game time pass in 0.25 s.
    TimeScaler::SetTimeScale(90, 2, false);
    tower->SendDamage(MakeEnemy({1, 0, 0}, 5), 0, false, {});
    // At double speed 0.22 s are 0.44 s of game time, under the hold of 0.5 s; with 0.06 s more it
    // is 0.56 s.
    StepSeconds(0.22);
    EXPECT_TRUE(Carries(tower, buff));
    StepSeconds(0.06);
    EXPECT_FALSE(Carries(tower, buff));
    // Paused, a held buff stays however long it is; it goes once the game runs again.
    TimeScaler::SetTimeScale(90, 1, false);
    tower->SendDamage(MakeEnemy({1, 0, 0}, 5), 0, false, {});  // held 1 s now
    StepSeconds(0.5);
    TimeScaler::SetTimeScale(91, 0, false);
    // 5 s of paused frames add nothing to the hold. Only 0.5 s are used up before the pause, so
    // after it 0.46 s reach 0.96 s and the last step 1.02 s, past the 1 s hold.
    StepSeconds(5);
    EXPECT_TRUE(Carries(tower, buff));
    TimeScaler::SetTimeScale(91, 1, false);
    StepSeconds(0.46);
    EXPECT_TRUE(Carries(tower, buff));
    StepSeconds(0.06);
    EXPECT_FALSE(Carries(tower, buff));
}

TEST_F(TalentCombatTest, TheFastBattleBuffFollowsTheTimeScaleDuringTheBattle) {
    auto fast = MakeTalent<TowerTalent1018>("TTW111", {0.25f});
    General(fast, 1);
    Tower* calm = Place({0, 0, 0});
    EXPECT_FLOAT_EQ(Strength(*calm, TowerBuffType::Atk), 0) << "started at time scale 1";
    TimeScaler::SetTimeScale(77, 2, false);
    // No frame is stepped between the change and this check, so the buff switches within the
    // SetTimeScale call; a talent that looked at the scale once per frame would fail here.
    EXPECT_FLOAT_EQ(Strength(*calm, TowerBuffType::Atk), 0.25f) << "the speed control's change reaches it";
    Tower* quick = Place({3, 0, 0});
    EXPECT_FLOAT_EQ(Strength(*quick, TowerBuffType::Atk), 0.25f) << "started at time scale 2";
    TimeScaler::SetTimeScale(78, 0, false);  // a pause
    EXPECT_FLOAT_EQ(Strength(*calm, TowerBuffType::Atk), 0);
    // The pause has its own number, so setting 78 back to 1 brings back the 2 still held under 77,
    // and the buff returns without 77 being set again.
    TimeScaler::SetTimeScale(78, 1, false);
    EXPECT_FLOAT_EQ(Strength(*calm, TowerBuffType::Atk), 0.25f);
    TimeScaler::SetTimeScale(77, 1, false);
    EXPECT_FLOAT_EQ(Strength(*calm, TowerBuffType::Atk), 0);
    EXPECT_FLOAT_EQ(Strength(*quick, TowerBuffType::Atk), 0);
}

TEST_F(TalentCombatTest, TheWaveTalentsFollowTheWaveNumberOnEveryCarryingTower) {
    auto grow = MakeTalent<TowerTalent1022>("TTW112", {0.05f});
    General(grow, 1);
    // Has to be set before the towers are placed, because the strength at attachment is the
    // current wave x value 1: 3 x 0.05 = 0.15, which takes the attack from 10 to 11.5.
    stage->round = 3;
    Tower* first = Place({0, 0, 0});
    Tower* sold = Place({3, 0, 0});
    EXPECT_FLOAT_EQ(Strength(*first, TowerBuffType::Atk), 0.15f) << "attached in wave 3";
    EXPECT_FLOAT_EQ(first->damage, 11.5f);
    Sell({3, 0, 0});
    Step();
    // The wave number arrives as the event's argument; the test does not write stage->round. 4 x
    // 0.05 = 0.2 takes the attack to 12.
    stage->OnRoundChange.Raise(4);
    EXPECT_FLOAT_EQ(first->damage, 12) << "recomputed with 4 x value 1";
    EXPECT_EQ(grow->useTowerList.size(), 1u) << "the sold tower left the list at the wave change";
    (void)sold;

    // A second battle subscribes again.
    lf::DestroyImmediate(&stage->GetGameObject());
    // The talent object outlives the battle, so this flag has to drop with the controller. Were it
    // to stay set, the talent would not subscribe to the next stage's event and the tower below
    // would stay at the strength of wave 1.
    EXPECT_FALSE(grow->inited);
    NewBattle();
    Tower* again = Place({0, 3, 0});
    EXPECT_FLOAT_EQ(Strength(*again, TowerBuffType::Atk), 0.05f);
    stage->OnRoundChange.Raise(2);
    EXPECT_FLOAT_EQ(Strength(*again, TowerBuffType::Atk), 0.1f);
}

// The strength is value 1 less value 2 for each wave after the first: wave 3 gives 0.5 - 2 x 0.1 =
// 0.3, wave 7 gives 0.5 - 6 x 0.1 = -0.1. It is not held at 0, so the attack of 10 falls to 9.
TEST_F(TalentCombatTest, TheShrinkingTalentFallsBelowZeroInLateWaves) {
    auto shrink = MakeTalent<TowerTalent1023>("TTW211", {0.5f}, {0.1f});
    General(shrink, 1);
    Tower* tower = Place({0, 0, 0});
    struct Case {
        int wave;
        float strength;
    } cases[] = {{1, 0.5f}, {3, 0.3f}, {7, -0.1f}};
    for (const Case& c : cases) {
        // Wave 1 needs no event: the tower was attached in it and already has that strength.
        if (c.wave > 1) stage->OnRoundChange.Raise(c.wave);
        EXPECT_NEAR(Strength(*tower, TowerBuffType::Atk), c.strength, 1e-6f) << "wave " << c.wave;
        EXPECT_NEAR(tower->damage, 10 * (1 + c.strength), 1e-5f) << "wave " << c.wave;
    }
}

}  // namespace
