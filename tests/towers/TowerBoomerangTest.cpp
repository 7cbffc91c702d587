// The boomerang tower: a throw at where the target stood, the second mirrored boomerang once armed.
#include <memory>

#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerBoomerang.h"
#include "towers/launchers/BulletBoomerang.h"

namespace {

using lf::test::FakeUnit;

// Checks where the boomerang tower throws, how far, and when a second boomerang joins in. Each
// test puts its enemies in place before the tower is built, so the first throw goes at them, and
// the interval of 20 s keeps later throws out of the count. The enemies' recorded hits then show
// how many boomerangs passed.
class TowerBoomerangTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
    }
    TowerBoomerang* BuildThrower() {
        // The reach comes from value1List by level, here 2.5, 3 and 3.5, apart from the range of 3
        // in which targets are found.
        auto data = KindData("T303", {20, 20, 20}, {5, 5, 5}, {3, 3, 3});
        data->value1List = {2.5f, 3, 3.5f};
        return BuildKind<TowerBoomerang>("T303", {0, 0, 0}, data);
    }
};

TEST_F(TowerBoomerangTest, ItThrowsAtWhereTheTargetStoodAndKeepsTheReachOfItsBuildLevel) {
    FakeUnit* enemy = MakeEnemy({2.5f, 0, 0}, 1e9f);
    TowerBoomerang* tower = BuildThrower();
    Step(2);
    ASSERT_TRUE(tower->bulletBoom);
    EXPECT_FLOAT_EQ(tower->bulletBoom->distanceEach, 2.5f);
    EXPECT_FALSE(tower->bulletBoom2);
    StepSeconds(1.5);
    EXPECT_EQ(enemy->hits.size(), 1u) << "struck once by the throw";
    tower->LevelUp(100);
    // Level 2 would give 3 if the reach were read again.
    EXPECT_FLOAT_EQ(tower->bulletBoom->distanceEach, 2.5f) << "set at set-up only";
}

TEST_F(TowerBoomerangTest, AThrowGoesToTheStoredPointEvenWhenTheTargetDied) {
    FakeUnit* enemy = MakeEnemy({2.5f, 0, 0}, 1e9f);
    // Only 0.05 from the target, so a boomerang flying to the stored point strikes it as well.
    FakeUnit* beside = MakeEnemy({2.5f, 0.05f, 0}, 1e9f);
    auto data = KindData("T303", {20, 20, 20}, {5, 5, 5}, {3, 3, 3}, 0.5f);
    TowerBoomerang* tower = BuildKind<TowerBoomerang>("T303", {0, 0, 0}, data);
    int begun = 0;
    tower->OnAttackAnimBegin.Add(*tower, [&](Tower*) { ++begun; });
    Step(2);  // the target is chosen and the half-second wind-up begins
    // Still within the half-second wind-up, so the target dies after it was chosen and before the
    // throw.
    Step(5);
    // This blow is recorded as a hit too; it is the one counted for the dead enemy below.
    enemy->TakeDamage(2e9f, nullptr, false);
    StepSeconds(2);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(enemy->hits.size(), 1u) << "only the kill";
    EXPECT_EQ(beside->hits.size(), 1u) << "the boomerang flew to the point all the same";
}

TEST_F(TowerBoomerangTest, OnceArmedASecondBoomerangTurningTheOtherWayFollowsOnItsChance) {
    FakeUnit* enemy = MakeEnemy({2.5f, 0, 0}, 1e9f);
    auto data = KindData("T303", {20, 20, 20}, {5, 5, 5}, {3, 3, 3});
    data->atkCrit = 1;
    TowerBoomerang* tower = BuildKind<TowerBoomerang>("T303", {0, 0, 0}, data);
    Step();  // the special talent arms it in the tower's second frame
    // A chance of 1 makes the second boomerang certain, and it must exist before the first throw
    // to take part in it.
    tower->spPercent = 1;
    tower->InitSuperPowerBullet();
    ASSERT_TRUE(tower->bulletBoom2);
    EXPECT_TRUE(tower->bulletBoom2->negative);
    EXPECT_FALSE(tower->bulletBoom->negative);
    StepSeconds(1.6);
    ASSERT_EQ(enemy->hits.size(), 2u) << "one a boomerang";
    EXPECT_TRUE(enemy->crits[0] && enemy->crits[1]) << "the same crit flag";

    auto fast = std::make_shared<TowerBuffInstance>();
    fast->buffType = TowerBuffType::FlySpeed;
    fast->buffStrength = 2;
    tower->TakeBuff(fast, true);
    // The speed buff must reach a boomerang that already exists, not just one made later.
    EXPECT_FLOAT_EQ(tower->bulletBoom2->flySpeed, tower->bulletFlySpeed);
}

}  // namespace
