// The blast towers: what triggers a blast, what it hits, the energy roll and the star of eight shots.
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "tests/towers/TowerFixture.h"
#include "towers/kinds/TowerArea.h"
#include "towers/kinds/TowerAreaEightDir.h"
#include "towers/kinds/TowerAreaEnergyCreator.h"
#include "towers/kinds/TowerAreaSuper.h"
#include "towers/launchers/BulletAreaControl.h"

namespace {

using lf::Vector3;
using lf::test::BareStage;
using lf::test::FakeUnit;

// Drives several kinds of blast tower on a headless stage and checks whom each attack hits, how
// often the damage chain and the after-hit hook run, and what the blast leaves behind. A typical
// test places its enemies first, then calls Started, which builds the tower, steps two frames and
// attaches the counters; it then steps time and reads attacks, before and after. The tests that
// loop over cases call TearDown and SetUp themselves, because the framework runs them only once
// per test. The counters are members that outlive such a rebuild, so those loops reset by hand the
// ones they read.
class TowerAreaTest : public lf::test::TowerFixture {
  protected:
    // A blast tower of range 2, attack 10, interval 1, wind-up 0.1, with a slow in its asset.
    static std::shared_ptr<TowerData> AreaData() {
        // The three entries of each list belong to successive levels, so one level-up takes the
        // range from 2 to 3.
        auto data = MakeData({1, 1, 1}, {10, 20, 30}, {2, 3, 4}, 0.1f);
        data->eBuffInstance.buffType = EnemyBuffType::MoveSpeedDown;
        data->eBuffInstance.buffDuration = 1;
        data->eBuffInstance.buffStrength = 0.2f;
        return data;
    }
    // The tower once its start routine has ended, its attacks and hooks counted.
    template <class Kind>
    Kind* Started(const char* towerKind, const char* launcher, std::shared_ptr<TowerData> data = AreaData()) {
        // The default argument is evaluated on every call, so a tower built without explicit data
        // gets a fresh record and changes to it cannot leak into another test.
        Kind* tower = BuildKind<Kind>(towerKind, launcher, std::move(data));
        Step(2);
        Watch(tower);
        return tower;
    }
    // Counts the attacks and the runs of both hooks.
    void Watch(Tower* tower) {
        tower->OnAttackAnimBegin.Add(*tower, [this](Tower*) { ++attacks; });
        // The value returned here goes on as the damage of the hit, so the counter hands d back
        // unchanged; otherwise the expected hits of 10 would shift.
        tower->SetActionHitBefore(Tower::HitBeforeHandler(*tower, [this](Tower*, IUnit*, float d) {
            ++before;
            return d;
        }));
        // Stores the pointer and not just a count, because a blast passes null while single shots
        // may pass their target.
        tower->OnHitAfter.Add(*tower, [this](Tower*, IUnit* unit) { after.push_back(unit); });
    }
    static void Focus(IUnit* unit) {
        // The receiver has to cast the std::any back to the exact type stored, so the pointer is
        // wrapped as a UnitRef first; a bare IUnit* would be a different type.
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {std::any(UnitRef(unit))});
    }

    int attacks = 0;
    int before = 0;
    std::vector<IUnit*> after;
};

TEST_F(TowerAreaTest, ABlastHitsEveryUnitInRangeAndRunsTheAfterHookOnceWithoutAUnit) {
    MakeStage(0);
    FakeUnit* first = MakeEnemy({1, 0, 0}, 1000);
    // 1.5 away lies inside the range of 2, while the unit at 2.5 lies outside it.
    FakeUnit* second = MakeEnemy({0, -1.5f, 0}, 1000);
    FakeUnit* barrier = MakeEnemy({-1, 0, 0}, 1000, "Barrier");
    FakeUnit* outside = MakeEnemy({2.5f, 0, 0}, 1000);
    auto* tower = Started<TowerArea>("TowerArea", "BulletAreaControl");
    ASSERT_NE(tower, nullptr);
    // Long enough for the 0.1 wind-up and shorter than the interval of 1, so exactly one attack
    // falls in this window.
    StepSeconds(0.4);
    ASSERT_EQ(attacks, 1);
    EXPECT_EQ(first->hits, std::vector<float>{10});
    EXPECT_EQ(second->hits, std::vector<float>{10});
    EXPECT_EQ(barrier->hits, std::vector<float>{10})
        << "a barrier in range is hit by a blast enemies set off";
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_EQ(before, 3) << "the damage chain once per unit";
    EXPECT_EQ(after, std::vector<IUnit*>{nullptr}) << "the after-hit hooks once per blast";
    // The asset's debuff itself, shared.
    ASSERT_EQ(first->buffs.size(), 1u);
    // Compares addresses: a copy of the debuff with equal values would fail here.
    EXPECT_EQ(first->buffs[0].get(), &tower->useData->eBuffInstance);
}

TEST_F(TowerAreaTest, AFocusedBarrierAloneSetsOffBlasts) {
    MakeStage(0);
    FakeUnit* barrier = MakeEnemy({1, 0, 0}, 1000, "Barrier");
    Started<TowerArea>("TowerArea", "BulletAreaControl");
    // Longer than an interval plus a wind-up, so a count of zero means the barrier was ignored and
    // not that the tower was still waiting.
    StepSeconds(1.5);
    EXPECT_EQ(attacks, 0) << "a barrier that is not the focus sets off nothing";
    Focus(barrier);
    StepSeconds(0.4);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(barrier->hits.size(), 1u);
}

TEST_F(TowerAreaTest, EveryoneLeavingBeforeTheBlastLandsGivesNoHitAndNoHook) {
    struct Case {
        const char* what;
        float windUp, damageHitTime;
        bool leaveAtTheBlast;  // else half-way through the wind-up
    } cases[] = {
        {"gone during the wind-up", 1.0f, 0, false},
        {"gone while the blast waits to land", 0.1f, 0.3f, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        attacks = before = 0;
        after.clear();
        MakeStage(0);
        // Has to be set before Started, which builds the launcher it adjusts. The reference cast
        // throws if the launcher is of another kind, so a wrong setup cannot pass unnoticed.
        shapeLauncher = [&c](BulletControl& launcher) {
            dynamic_cast<BulletAreaControl&>(launcher).damageHitTime = c.damageHitTime;
        };
        FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1000);
        auto data = AreaData();
        data->attackReadyDuration = c.windUp;
        auto* tower = Started<TowerArea>("TowerArea", "BulletAreaControl", data);
        const auto walkOff = [enemy] { enemy->GetTransform().SetPosition({5, 0, 0}); };
        if (c.leaveAtTheBlast) {
            // Moves the enemy just as the attack begins, with 0.3 still to go before the damage
            // lands. No hit may follow, so targets must be judged at landing and not at firing.
            tower->OnAttackAnimBegin.Add(*tower, [walkOff](Tower*) { walkOff(); });
            StepSeconds(0.8);
        } else {
            // Half of the 1.0 wind-up. The further 1.0 ends at 1.5, past the wind-up but before a
            // second attack could come; the single attack shows that a wind-up once begun is
            // finished without a target.
            StepSeconds(0.5);
            walkOff();
            StepSeconds(1.0);
        }
        ASSERT_EQ(attacks, 1) << c.what;
        EXPECT_TRUE(enemy->hits.empty()) << c.what;
        EXPECT_EQ(before, 0) << c.what;
        EXPECT_TRUE(after.empty()) << c.what;
    }
}

TEST_F(TowerAreaTest, AUnitDestroyedDuringTheBlastIsSkipped) {
    MakeStage(0);
    FakeUnit* first = MakeEnemy({1, 0, 0}, 1000);
    FakeUnit* second = MakeEnemy({0, 1, 0}, 1000);
    int hitsAfterTheirEnd = 0;
    // Counts into a local, since the unit and its own hit list are gone by the time the result is
    // read.
    second->whenHit = [&hitsAfterTheirEnd](FakeUnit&) { ++hitsAfterTheirEnd; };
    // Relies on first being hit before second. DestroyImmediate removes the object inside the hit,
    // while the blast is still going through its targets, and second must not be dereferenced
    // afterwards.
    first->whenHit = [second](FakeUnit&) { lf::DestroyImmediate(&second->GetGameObject()); };
    Started<TowerArea>("TowerArea", "BulletAreaControl");
    StepSeconds(0.4);
    ASSERT_EQ(attacks, 1);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(hitsAfterTheirEnd, 0);
    EXPECT_EQ(before, 1) << "the destroyed one never entered the chain";
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(TowerAreaTest, ANoDamageBlastStillDebuffsAndRunsItsHooks) {
    MakeStage(0);
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1000);
    auto* tower = Started<TowerArea>("TowerArea", "BulletAreaControl");
    tower->noDamage = true;
    StepSeconds(0.4);
    ASSERT_EQ(attacks, 1);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(enemy->buffs.size(), 1u);
    EXPECT_EQ(enemy->buffDamages, std::vector<float>{10}) << "the debuff scales the damage the chain gave";
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(TowerAreaTest, TheBlastKeepsScaleOneUntilTheFirstLevelUpThenHalfTheRange) {
    auto* tower = Started<TowerArea>("TowerArea", "BulletAreaControl");
    ASSERT_TRUE(tower->areaer);
    EXPECT_FLOAT_EQ(tower->areaer->currScale, 1);
    // The range becomes 3, and 3 / 2 gives the scale of 1.5.
    tower->LevelUp(0);
    EXPECT_FLOAT_EQ(tower->areaer->currScale, 1.5f);
    for (const auto& blast : tower->areaer->bulletEffectList)
        EXPECT_FLOAT_EQ(blast->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(TowerAreaTest, BarriersRollForEnergyButNeverPay) {
    struct Case {
        const char* what;
        float chance;
    } cases[] = {{"every roll pays", 1}, {"no roll pays", 0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        attacks = 0;
        BareStage* battle = MakeStage(100);
        auto data = AreaData();
        // Per level: value1 is the debuff strength, value2 the chance of a payment and value3 its
        // amount. With chance 1 the energy goes from 100 to 104; a paying barrier would make it
        // 108.
        data->value1List = {0.3f, 0.3f, 0.3f};
        data->value2List = {c.chance, c.chance, c.chance};
        data->value3List = {4, 4, 4};
        MakeEnemy({1, 0, 0}, 1000);
        MakeEnemy({-1, 0, 0}, 1000, "Barrier");
        auto* tower = Started<TowerAreaEnergyCreator>("TowerAreaEnergyCreator", "BulletAreaControl", data);
        ASSERT_NE(tower, nullptr);
        // The stream as the blast finds it: one crit roll, then one roll per target, barriers included.
        tower->OnAttackAnimBegin.Add(*tower, [](Tower*) { lf::Random::InitState(5); });
        StepSeconds(0.4);
        ASSERT_EQ(attacks, 1) << c.what;
        EXPECT_FLOAT_EQ(battle->Energy(), 100 + 4 * c.chance) << c.what << ": only the enemy pays";
        if (c.chance == 0) {
            // Takes the number that follows the blast's draws, then replays seed 5 and discards
            // three. Had the barrier not rolled, next would be the third number of the stream and
            // the comparison would fail.
            const std::uint32_t next = lf::Random::NextUInt();
            lf::Random::InitState(5);
            for (int i = 0; i < 3; ++i)
                lf::Random::NextUInt();
            EXPECT_EQ(next, lf::Random::NextUInt())
                << "three numbers drawn: the crit, the enemy, the barrier";
        }
        ASSERT_TRUE(tower->debuff);
        EXPECT_FLOAT_EQ(tower->debuff->buffStrength, 0.3f) << "its own debuff, strength value1";
    }
}

TEST_F(TowerAreaTest, TheStarSendsEightShotsFortyFiveDegreesApart) {
    MakeStage(0);
    auto data = AreaData();
    // At speed 10 a shot covers the 1.2 to its target in 0.12, well within the 0.5 stepped below
    // even after the wind-up.
    data->bulletFlySpeed = 10;
    std::vector<FakeUnit*> onRays, between;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45 * lf::Mathf::Deg2Rad;
        // Half-way between two rays. At 1.2 from the centre such a unit is about 0.46 off the
        // nearest ray (1.2 x sin 22.5), so a shot that strays or reaches too wide would hit it.
        const float b = a + 22.5f * lf::Mathf::Deg2Rad;
        onRays.push_back(MakeEnemy({1.2f * std::cos(a), 1.2f * std::sin(a), 0}, 1000));
        between.push_back(MakeEnemy({1.2f * std::cos(b), 1.2f * std::sin(b), 0}, 1000));
    }
    Started<TowerAreaEightDir>("TowerAreaEightDir", "BulletImpaleOnceHitControl", data);
    StepSeconds(0.5);
    ASSERT_EQ(attacks, 1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(onRays[i]->hits.size(), 1u) << "ray " << i * 45;
        EXPECT_TRUE(between[i]->hits.empty()) << "between rays at " << i * 45 + 22.5;
    }
    EXPECT_EQ(after.size(), 8u) << "each shot is a full base hit";
}

TEST_F(TowerAreaTest, TheSuperBlastComesFromTheSecondLauncherWithoutADebuff) {
    MakeStage(0);
    auto data = AreaData();
    data->bulletOther1 = std::string(kBundle) + "/BulletOther1";
    data->bulletOther2 = std::string(kBundle) + "/BulletHit";
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1000);
    auto* tower = Started<TowerAreaSuper>("TowerAreaSuper", "BulletAreaControl", data);
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->areaerSuper);
    ASSERT_NE(tower->areaerSuper.Get(), tower->areaer.Get());
    // Switched on after the start but before the first wind-up ends, so the first attack is
    // already the super one.
    tower->useSuperPower = true;
    StepSeconds(0.4);
    ASSERT_EQ(attacks, 1);
    EXPECT_EQ(enemy->hits, std::vector<float>{10});
    // The asset still carries its slow, so an empty list shows that the super blast leaves it out.
    EXPECT_TRUE(enemy->buffs.empty());
    int shown = 0;
    for (const auto& blast : tower->areaerSuper->bulletEffectList)
        shown += blast && blast->ActiveInHierarchy();
    EXPECT_EQ(shown, 1) << "the super blast shows";
    // Only the normal blast follows the range.
    tower->LevelUp(0);
    EXPECT_FLOAT_EQ(tower->areaer->currScale, 1.5f);
    EXPECT_FLOAT_EQ(tower->areaerSuper->currScale, 1);
}

}  // namespace
