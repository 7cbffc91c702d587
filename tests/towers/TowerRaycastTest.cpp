// The ray towers: aiming at a point, the side rays, the combo's spacing, and width and length by level.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/towers/TowerFixture.h"
#include "towers/kinds/TowerComboRaycast.h"
#include "towers/kinds/TowerRaycast.h"
#include "towers/launchers/BulletRaycast.h"

namespace {

using lf::Vector3;
using lf::test::FakeUnit;

// Each test places units on or off the expected line, builds a tower through Watched, steps the
// clock and reads the hits recorded on the units. Watched's handlers write to `ready` and
// `attacks` in the test object, so a test that builds several towers must empty the list between
// them.
class TowerRaycastTest : public lf::test::TowerFixture {
  protected:
    // A ray of width 0.3 / 0.5 / 0.7 and length 4 / 6 / 8; range 2.
    static std::shared_ptr<TowerData> RayData(float interval = 1, float windUp = 0.1f) {
        auto data = MakeData({interval, interval, interval}, {10, 20, 30}, {2, 2, 2}, windUp);
        data->value1List = {0.3f, 0.5f, 0.7f};
        data->value2List = {4, 6, 8};
        return data;
    }
    // The tower with the time of each attack noted from when its loop starts.
    template <class Kind>
    Kind* Watched(const char* towerKind, std::shared_ptr<TowerData> data) {
        Kind* tower = BuildKind<Kind>(towerKind, "BulletRaycast", std::move(data));
        // Both handlers are added before the clock is stepped, so the end of the start routine is
        // caught and `ready` is set before the first attack is timed against it.
        tower->OnInited.Add(*tower, [this](Tower*) { ready = lf::Time::FrameTimeAsDouble(); });
        tower->OnAttackAnimBegin.Add(
            *tower, [this](Tower*) { attacks.push_back(lf::Time::FrameTimeAsDouble() - ready); });
        return tower;
    }

    double ready = -1;
    std::vector<double> attacks;
};

// The ray follows the aimed point, not the unit. It is 4 long at level 1, so it passes (1, 0) and
// reaches the unit at x = 3 despite the range of 2. The unit at (2, 1) is 1 off the line, well
// outside a width of 0.3.
TEST_F(TowerRaycastTest, ATargetThatDiesDuringTheWindUpIsStillRayed) {
    MakeStage(0);
    FakeUnit* target = MakeEnemy({1, 0, 0}, 1000);
    FakeUnit* behind = MakeEnemy({3, 0, 0}, 1000);  // out of range, on the line
    FakeUnit* aside = MakeEnemy({2, 1, 0}, 1000);
    Watched<TowerRaycast>("TowerRaycast", RayData(1, 1.0f));
    // Well inside the one-second wind-up, the target dies.
    StepSeconds(0.5);
    ASSERT_TRUE(attacks.empty());
    target->TakeDamage(1e9f, nullptr, false);
    StepSeconds(1.0);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(target->hits.size(), 1u) << "only the killing hit: a dead unit is skipped";
    EXPECT_EQ(behind->hits, std::vector<float>{10}) << "the ray went to the aimed point and on";
    EXPECT_TRUE(aside->hits.empty());
}

TEST_F(TowerRaycastTest, ALevelUpKeepsTheRaysWidthAndLength) {
    auto* tower = Watched<TowerRaycast>("TowerRaycast", RayData());
    Step(2);
    ASSERT_TRUE(tower->bulletRaycast);
    EXPECT_FLOAT_EQ(tower->bulletRaycast->bulletWeight, 0.3f);
    EXPECT_FLOAT_EQ(tower->bulletRaycast->bulletDistance, 4);
    tower->LevelUp(0);
    tower->LevelUp(0);
    EXPECT_EQ(tower->Level, 3);
    EXPECT_FLOAT_EQ(tower->bulletRaycast->bulletWeight, 0.3f);
    EXPECT_FLOAT_EQ(tower->bulletRaycast->bulletDistance, 4);
    // Side rays armed at level 3 take that level's.
    tower->InitSuperPowerBullet();
    // The list index is the level less one: armed at level 3, the side rays read index 2, while
    // the main ray still holds the values of index 0.
    ASSERT_TRUE(tower->bullet2 && tower->bullet3);
    EXPECT_FLOAT_EQ(tower->bullet2->bulletWeight, 0.7f);
    EXPECT_FLOAT_EQ(tower->bullet3->bulletDistance, 8);
}

// The side units stand at about (2.6, 1.5) and (2.6, -1.5), 3 from the tower: too far to be
// targeted at range 2, but within the ray's length of 4. Stepping 0.6 s stays below the interval
// of 1, so one attack is seen.
TEST_F(TowerRaycastTest, ArmedSideRaysLeaveThirtyDegreesEitherWay) {
    MakeStage(0);
    FakeUnit* target = MakeEnemy({1.5f, 0, 0}, 1000);
    const float a = 30 * lf::Mathf::Deg2Rad;
    FakeUnit* left = MakeEnemy({3 * std::cos(a), 3 * std::sin(a), 0}, 1000);
    FakeUnit* right = MakeEnemy({3 * std::cos(a), -3 * std::sin(a), 0}, 1000);
    auto* tower = Watched<TowerRaycast>("TowerRaycast", RayData());
    Step(2);
    tower->spPercent = 1;
    tower->InitSuperPowerBullet();
    StepSeconds(0.6);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(left->hits.size(), 1u);
    EXPECT_EQ(right->hits.size(), 1u);
}

// The period is the larger of the interval and two wind-ups plus two gaps: 1.0 against 0.6 gives
// 1.0, 0.3 against 0.6 gives 0.6, and 0.5 against 0.2 + 0.6 gives 0.8.
TEST_F(TowerRaycastTest, CombosStartTheIntervalOrTwoWindUpsAndTwoGapsApart) {
    struct Case {
        const char* what;
        float interval, windUp, gap;
        double period;
    } cases[] = {
        {"a long interval holds the combos apart", 1.0f, 0.1f, 0.2f, 1.0},
        {"a short interval cannot squeeze them", 0.3f, 0.1f, 0.2f, 0.6},
        {"a longer gap", 0.5f, 0.1f, 0.3f, 0.8},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        attacks.clear();
        MakeStage(0);
        FakeUnit* target = MakeEnemy({1, 0, 0}, 1e9f);
        // The gap is set through the hook because BuildKind creates the tower inside Watched; the
        // hook must be in place before that call.
        shapeTower = [&c](lf::GameObject& tower) {
            tower.GetComponent<TowerComboRaycast>()->atkComboInterval = c.gap;
        };
        Watched<TowerComboRaycast>("TowerComboRaycast", RayData(c.interval, c.windUp));
        StepSeconds(4);
        ASSERT_GE(attacks.size(), 3u) << c.what;
        for (std::size_t i = 1; i < attacks.size(); ++i)
            EXPECT_NEAR(attacks[i] - attacks[i - 1], c.period, 1e-6) << c.what << ", combo " << i;
        // Three rays per combo: the combos begun, less one still under way at most.
        const std::size_t rays = target->hits.size();
        // The last combo may have fired anything from none to all of its rays when the clock
        // stops, so 4 combos begun allow 9 to 12 hits.
        EXPECT_GE(rays, 3 * (attacks.size() - 1)) << c.what;
        EXPECT_LE(rays, 3 * attacks.size()) << c.what;
    }
}

}  // namespace
