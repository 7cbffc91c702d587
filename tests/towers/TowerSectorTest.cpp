// The fan tower: the points of a fan for 1, 2 and 3 shots, the talent's two extra shots, and a fan fired.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerSector.h"
#include "towers/launchers/BulletImpaleOnceHitControl.h"

namespace {

using lf::test::FakeUnit;

// Checks the fan in two ways: by asking the tower for its target points and turning them into
// angles, and by letting it attack and counting hits and bullets. The stage is made in SetUp,
// after the base fixture's own, so both kinds of test start from the same state.
class TowerSectorTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
    }
    TowerSector* BuildFan(float shots, float angle) {
        auto data = KindData("T501", {20, 20, 20}, {5, 5, 5}, {3, 3, 3});
        // Shots and angle are the same at each level, so a case does not depend on the tower's
        // level.
        data->value2List = {shots, shots, shots};
        data->value3List = {angle, angle, angle};
        data->bulletFlySpeed = 8;
        TowerSector* tower = BuildKind<TowerSector>("T501", {0, 0, 0}, data);
        Step(2);
        return tower;
    }
    // The fan's angles in degrees about the line from the fire point to `target`, in list order.
    static std::vector<float> Angles(TowerSector& tower, lf::Vector3 target) {
        tower.CalculateSectorPositionTarget(target);
        // Angles are taken from the fire point, since that is where the shots leave, and not from
        // the tower's own position.
        const lf::Vector3 fire = tower.firePosition->Position();
        const float base = std::atan2(target.y - fire.y, target.x - fire.x);
        std::vector<float> angles;
        for (const lf::Vector3& p : tower.sectorTargetList) {
            float a = (std::atan2(p.y - fire.y, p.x - fire.x) - base) * lf::Mathf::Rad2Deg;
            // Rounding to hundredths removes the float error of atan2, so the lists can be
            // compared exactly with whole degrees.
            angles.push_back(std::round(a * 100) / 100);
            EXPECT_NEAR(lf::Vector3::Distance(p, fire), lf::Vector3::Distance(target, fire), 1e-4)
                << "same length";
        }
        return angles;
    }
};

// An odd count has a centre shot and an even one does not; the rest come in pairs at whole
// multiples of the angle. Two shots plus the talent's two therefore give 15, -15, 30, -30, with
// the middle still empty.
TEST_F(TowerSectorTest, TheFanOfOneTwoAndThreeShots) {
    struct Case {
        const char* name;
        float shots;
        float spPercent;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {"one: at the target", 1, 0, {0}},
        {"two: +a and -a, none in the middle", 2, 0, {15, -15}},
        {"three: the centre, then +a and -a", 3, 0, {0, 15, -15}},
        {"a fraction counts by its whole part", 3.9f, 0, {0, 15, -15}},
        {"none", 0, 0, {}},
        {"the talent's two more on one: the next wider pair", 1, 1, {0, 15, -15}},
        {"the talent's two more on two", 2, 1, {15, -15, 30, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TowerSector* tower = BuildFan(c.shots, 15);
        tower->spPercent = c.spPercent;
        EXPECT_EQ(Angles(*tower, {3, 2, 0}), c.angles);
        // Each case builds at the origin, so the tower before it is recycled and a step run first.
        tower->Recycle(true);
        Step();
    }
}

TEST_F(TowerSectorTest, AnAngleOfZeroPutsEveryShotOnTheLineToTheTarget) {
    TowerSector* tower = BuildFan(3, 0);
    EXPECT_EQ(Angles(*tower, {3, 2, 0}), (std::vector<float>{0, 0, 0}));
}

// With 40 degrees between shots, the side bullets pass about 1.6 from a unit 2.5 away, so a single
// hit on it means that the centre shot alone struck.
TEST_F(TowerSectorTest, AnAttackFiresTheFanFromTheOnceHitLauncherWithOneCritRoll) {
    FakeUnit* centre = MakeEnemy({2.5f, 0.4f, 0}, 1e9f);
    TowerSector* tower = BuildFan(3, 40);
    ASSERT_TRUE(tower->bulletOneHit);
    StepSeconds(1.5);
    // The centre shot strikes the target; the two others pass wide of it.
    EXPECT_EQ(centre->hits.size(), 1u);
    EXPECT_EQ(tower->bulletOneHit->bulletEffectList.size(), 3u) << "three bullets in the air at once";
}

}  // namespace
