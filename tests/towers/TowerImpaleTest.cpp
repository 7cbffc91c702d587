// The impale and fission towers: the spear and the focused barrier, the split shots and their hits.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/events/QMsgDispatcher.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerFission.h"
#include "towers/kinds/TowerImpale.h"
#include "towers/kinds/TowerImpaleFission.h"
#include "towers/launchers/BulletFissionControl.h"
#include "towers/launchers/BulletImpaleControl.h"
#include "towers/launchers/BulletImpaleFissionControl.h"

namespace {

using lf::Vector3;
using lf::test::FakeUnit;

// Drives three kinds of tower through real shots and through direct calls of their child damage,
// and counts attacks and after-hit hooks on the way. The focus matters because it picks the
// target, and with it the barrier at which a spear stops. The two value lists change meaning with
// the kind: for impale-fission value1 is the share of the damage a child deals, while for fission
// value1 is the number of children and value2 their share. Expected damage is built up as (attack
// + 5) x 2 for a crit, then times the share.
class TowerImpaleTest : public lf::test::TowerFixture {
  protected:
    // Range 3, attack 10, interval 1, wind-up 0.1, bullets at 10 cells a second.
    static std::shared_ptr<TowerData> ImpaleData() {
        // The attack differs at each level, so a damage figure also tells which level was used: 10
        // at level 1 and 20 after one level-up.
        auto data = MakeData({1, 1, 1}, {10, 20, 30}, {3, 3, 3}, 0.1f);
        data->bulletFlySpeed = 10;
        data->value1List = {0.5f, 0.5f, 0.5f};
        data->value2List = {0.4f, 0.4f, 0.4f};
        return data;
    }
    // The tower with its attacks and after-hit hooks counted.
    template <class Kind>
    Kind* Watched(const char* towerKind, const char* launcher, std::shared_ptr<TowerData> data) {
        Kind* tower = BuildKind<Kind>(towerKind, launcher, std::move(data));
        tower->OnAttackAnimBegin.Add(*tower, [this](Tower*) { ++attacks; });
        tower->OnHitAfter.Add(*tower, [this](Tower*, IUnit*) { ++afterHooks; });
        return tower;
    }
    // Sends the focus as the global message that towers listen to, so it reaches a tower already
    // built. It does not set the roster's own currUnit.
    static void Focus(IUnit* unit) {
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {std::any(UnitRef(unit))});
    }
    // Every hit lands (a chance of 1), and the chain adds 5 before it.
    static void CritAndPlusFive(Tower& tower) {
        // With a crit chance of 1 the doubling is certain, which lets the tests expect exact
        // numbers: attack 10 becomes (10 + 5) x 2 = 30.
        tower.useData->atkCrit = 1;
        tower.SetActionHitBefore(
            Tower::HitBeforeHandler(tower, [](Tower*, IUnit*, float d) { return d + 5; }));
    }

    int attacks = 0;
    int afterHooks = 0;
};

TEST_F(TowerImpaleTest, TheSpearStopsAtTheFocusedBarrierAfterHittingWhatLiesBetween) {
    MakeStage(0);
    FakeUnit* between = MakeEnemy({1, 0, 0}, 1000);
    FakeUnit* barrier = MakeEnemy({2, 0, 0}, 1000, "Barrier");
    FakeUnit* behind = MakeEnemy({2.6f, 0, 0}, 1000);
    // The battle's focus as the tower is built: its first shot goes to the barrier.
    roster->currUnit = UnitRef(barrier);
    auto* tower = Watched<TowerImpale>("TowerImpale", "BulletImpaleControl", ImpaleData());
    // Long enough for the wind-up of 0.1 s and the flight of 2 cells at 10 cells a second, and
    // short of the next attack, which the interval of 1 s puts later.
    StepSeconds(0.7);
    ASSERT_EQ(attacks, 1);
    // The launcher knows the barrier by the instance id of its transform, not by the unit itself.
    EXPECT_EQ(tower->impaler->FocusBarrierID, barrier->GetTransform().GetInstanceID());
    EXPECT_EQ(between->hits.size(), 1u);
    EXPECT_EQ(barrier->hits.size(), 1u);
    EXPECT_TRUE(behind->hits.empty()) << "the spear stopped at the barrier";
    // Nothing may still be flying: a spear that had passed the barrier without yet reaching the
    // unit 0.6 behind it would be caught here.
    int flying = 0;
    for (const auto& bullet : tower->impaler->bulletEffectList)
        flying += bullet && bullet->ActiveInHierarchy();
    EXPECT_EQ(flying, 0);
}

TEST_F(TowerImpaleTest, TheFocusedBarriersIdStaysUntilATargetComesFromTheEnemyList) {
    MakeStage(0);
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1e9f);
    FakeUnit* barrier = MakeEnemy({0, 2, 0}, 1e9f, "Barrier");
    auto* tower = Watched<TowerImpale>("TowerImpale", "BulletImpaleControl", ImpaleData());
    Step(2);
    Focus(barrier);
    // GetEnemyTarget does more than answer: choosing the target also sets or clears FocusBarrierID
    // on the launcher. The test therefore calls it after each change of focus, before reading the
    // id.
    EXPECT_EQ(tower->GetEnemyTarget().Get(), barrier);
    const int barrierId = barrier->GetTransform().GetInstanceID();
    EXPECT_EQ(tower->impaler->FocusBarrierID, barrierId);
    Focus(enemy);
    EXPECT_EQ(tower->GetEnemyTarget().Get(), enemy);
    EXPECT_EQ(tower->impaler->FocusBarrierID, barrierId) << "a focused enemy leaves it";
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::CancelFocus, {});
    // The same enemy is returned as before, but now it comes from the enemy list and not from the
    // focus, and only that path sets the id back to 0.
    EXPECT_EQ(tower->GetEnemyTarget().Get(), enemy);
    EXPECT_EQ(tower->impaler->FocusBarrierID, 0);
}

TEST_F(TowerImpaleTest, ASplitShotFromAPiercedUnitNeverHitsThatUnit) {
    MakeStage(0);
    FakeUnit* pierced = MakeEnemy({1, 0, 0}, 1e9f);
    // The hook has to be in place before the tower is built, since it is applied to the launcher
    // that the build creates. At 10 cells a second, 0.6 s of flight is at most about 6 cells.
    shapeLauncher = [](BulletControl& launcher) {
        dynamic_cast<BulletImpaleFissionControl&>(launcher).MaxFlyDuration = 0.6f;
    };
    auto* tower =
        Watched<TowerImpaleFission>("TowerImpaleFission", "BulletImpaleFissionControl", ImpaleData());
    StepSeconds(0.5);
    ASSERT_EQ(attacks, 1);
    ASSERT_TRUE(tower->impalerF);
    EXPECT_EQ(tower->impalerF->childBulletEffectList.size(), 1u) << "one child per pierced unit";
    // The child was born on the pierced unit, so if that unit were not excluded a second hit would
    // show up during this time.
    StepSeconds(0.5);
    EXPECT_EQ(pierced->hits.size(), 1u) << "the spear's hit only";
}

TEST_F(TowerImpaleTest, ChildHitsCarryTheCritAndTheChainButNoAfterHook) {
    struct Case {
        const char* what;
        const char* towerKind;
        const char* launcher;
        float factor;
    } cases[] = {
        {"an impale-fission child: value1", "TowerImpaleFission", "BulletImpaleFissionControl", 0.5f},
        {"a fission child: value2 + spAddDamage", "TowerFission", "BulletFissionControl", 0.4f + 0.25f},
    };
    for (const Case& c : cases) {
        // Fixture set-up is run by hand between the cases, so each gets a fresh world. The
        // counters belong to the test object and outlive that, which is why afterHooks is cleared
        // here.
        TearDown();
        SetUp();
        afterHooks = 0;
        auto* tower = Watched<Tower>(c.towerKind, c.launcher, ImpaleData());
        Step(2);
        CritAndPlusFive(*tower);
        if (auto* fission = dynamic_cast<TowerFission*>(tower)) fission->spAddDamage = 0.25f;
        // Made after the last frame is stepped, so the tower's own attack cannot reach it and the
        // direct call below is its only source of damage.
        FakeUnit* child = MakeEnemy({1, 1, 0});
        if (auto* impale = dynamic_cast<TowerImpaleFission*>(tower))
            impale->SendChildDamage(child, 0, tower->GetCrit(), {});
        else
            dynamic_cast<TowerFission*>(tower)->SendChildDamage(child, 0, tower->GetCrit(), {});
        ASSERT_EQ(child->hits.size(), 1u) << c.what;
        // For the two cases this is 30 x 0.5 = 15 and 30 x 0.65 = 19.5. The added 5 is doubled by
        // the crit and then cut by the share, so the order of these steps matters.
        EXPECT_FLOAT_EQ(child->hits[0], (10 + 5) * 2 * c.factor) << c.what;
        EXPECT_TRUE(child->crits[0]) << c.what;
        EXPECT_TRUE(child->buffs.empty()) << c.what;
        EXPECT_EQ(afterHooks, 0) << c.what;
    }
}

TEST_F(TowerImpaleTest, AFissionShotSplitsOntoOtherBarriersThroughTheWholeFlow) {
    MakeStage(0);
    Barrier* struck = MakeBarrier({1, 0, 0}, 1e6f);
    // This one and the next stand about 3.6 and 4.2 from the tower, beyond its range of 3, so only
    // split shots can reach them.
    Barrier* second = MakeBarrier({-2, 3, 0}, 1e6f);
    Barrier* third = MakeBarrier({3, -3, 0}, 1e6f);
    auto* tower = Watched<TowerFission>("TowerFission", "BulletFissionControl", ImpaleData());
    Step(2);
    CritAndPlusFive(*tower);
    ASSERT_EQ(tower->bullet->fissionCount, 0) << "0.5 splits into nothing";
    tower->useData->value1List = {2, 2, 2};
    // The new value1 takes effect only when the level changes. The level-up also moves the attack
    // from 10 to 20, which the expected damage below uses.
    tower->LevelUp(0);
    EXPECT_EQ(tower->bullet->fissionCount, 2) << "the count follows the level";
    Focus(struck);
    StepSeconds(2);
    ASSERT_GE(attacks, 1);
    // Two children, each onto a different standing barrier; with three standing one may come back.
    const float main = (20 + 5) * 2.0f;
    // A main hit is (20 + 5) x 2 = 50 and a child hit 50 x 0.4 = 20, so each shot adds 50 + 2 x 20
    // = 90.
    const float childHit = main * 0.4f;
    float dealt = 0;
    // Loss is summed over the three barriers because it is not fixed which of them a child picks.
    // The total is the same either way, provided no shot is in the air when the 2 s end.
    for (Barrier* barrier : {struck, second, third})
        dealt += 1e6f - barrier->_hp;
    EXPECT_FLOAT_EQ(dealt, attacks * (main + 2 * childHit)) << "every shot: a main hit and two child hits";
    EXPECT_EQ(afterHooks, attacks) << "after-hit hooks for the main hits only";
}

TEST_F(TowerImpaleTest, AFissionCountBelowOneGivesNoChildren) {
    MakeStage(0);
    auto data = ImpaleData();
    // The count is cut to a whole number and not rounded, so 0.9 gives 0 children, where rounding
    // would give 1.
    data->value1List = {0.9f, 0.9f, 0.9f};
    Barrier* struck = MakeBarrier({1, 0, 0}, 1e6f);
    Barrier* other = MakeBarrier({-2, 2, 0}, 1e6f);
    auto* tower = Watched<TowerFission>("TowerFission", "BulletFissionControl", data);
    Step(2);
    Focus(struck);
    StepSeconds(1.5);
    ASSERT_GE(attacks, 1);
    EXPECT_EQ(tower->bullet->fissionCount, 0);
    EXPECT_TRUE(tower->bullet->childBulletEffectList.empty());
    // This barrier is about 2.8 from the tower, inside its range of 3, and still keeps its full
    // health. Only the focused one is hit.
    EXPECT_FLOAT_EQ(other->_hp, 1e6f);
    EXPECT_LT(struck->_hp, 1e6f);
}

}  // namespace
