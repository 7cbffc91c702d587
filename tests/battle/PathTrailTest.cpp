// The path trail on game time: a one-point path, the jump through a teleport, and a trail taken up again
// by the next round while its removal is pending.
#include <gtest/gtest.h>

#include <vector>

#include "battle/board/PathTrail.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

using Point = Vector4List::Point;

// Runs the trail on a bare engine scene with no battle, so the only motion comes from the points
// given to Round. The template serves as the trail's prefab.
class PathTrailTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        trail = GameObject::Create("StageManager")->AddComponent<PathTrail>();
        prefab = GameObject::CreateTemplate("Trail");
        trail->prefab = prefab;
    }
    PathTrail* trail = nullptr;
    GameObject* prefab = nullptr;
};

TEST_F(PathTrailTest, APathOfOnePointShowsTheTrailThereAndNothingRemovesIt) {
    trail->Round({Point{2, 3, 0, 0}});
    ASSERT_TRUE(trail->currTrail);
    EXPECT_EQ(trail->currTrail->GetTransform().Position(), (Vector3{2, 3, 0}));
    EXPECT_FALSE(trail->RemovalPending(trail->currTrail.Get()));
    // Well past the three seconds after which a finished trail goes.
    StepSeconds(5);
    EXPECT_TRUE(trail->currTrail);
}

// Eight units take one second. After 0.5 s the trail is at x = 4, the paused second adds nothing,
// and 0.6 s more brings it to the end with about 0.1 s to spare. A further 2.8 s falls just short
// of the removal, and 0.3 s more passes it.
TEST_F(PathTrailTest, TheTrailRunsEightUnitsASecondOfGameTimeAndGoesThreeSecondsAfterTheEnd) {
    trail->Round({Point{0, 0, 0, 0}, Point{8, 0, 0, 0}});
    // The Ref turns empty once the object is destroyed, which is how the removal is seen.
    Ref<GameObject> first = trail->currTrail;
    StepSeconds(0.5);
    EXPECT_NEAR(first->GetTransform().Position().x, 4, 0.2f);
    TimeScaler::PauseGame(1, false);
    StepSeconds(1);
    EXPECT_NEAR(first->GetTransform().Position().x, 4, 0.2f) << "paused, it stands";
    TimeScaler::ResumeGame(1, false);
    StepSeconds(0.6);
    EXPECT_LT(Vector3::Distance(first->GetTransform().Position(), {8, 0, 0}), 0.1f)
        << "within 0.1 of its end";
    EXPECT_TRUE(trail->RemovalPending(first.Get()));
    StepSeconds(2.8);
    EXPECT_TRUE(first);
    StepSeconds(0.3);
    EXPECT_FALSE(first);
}

// A fourth value of 1 marks the entrance, and the next point is the exit. The entrance is 2 units
// away, reached after 0.25 s, so at 0.4 s the second trail is running. At 3.4 s the first is past
// its removal, due near 3.25 s, while the second, done near 0.5 s, still stands.
TEST_F(PathTrailTest, ATeleportEndsTheTrailAtItsEntranceAndStartsANewOneAtItsExit) {
    trail->Round(
        {Point{0, 0, 0, 0}, Point{1, 0, 0, 0}, Point{2, 0, 0, 1}, Point{2, 5, 0, 0}, Point{4, 5, 0, 0}});
    Ref<GameObject> first = trail->currTrail;
    StepSeconds(0.4);
    ASSERT_TRUE(trail->currTrail);
    Ref<GameObject> second = trail->currTrail;
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_LT(Vector3::Distance(first->GetTransform().Position(), {2, 0, 0}), 0.1f)
        << "the first stops at the entrance";
    EXPECT_TRUE(trail->RemovalPending(first.Get()));
    EXPECT_GE(second->GetTransform().Position().y, 5) << "the second starts at the exit";
    StepSeconds(3);
    EXPECT_FALSE(first);
    EXPECT_LT(Vector3::Distance(second->GetTransform().Position(), {4, 5, 0}), 0.1f);
}

// The first run ends after about 0.125 s, so its removal is due near 3.1 s. The new round starts
// at 1.3 s and ends near 2.3 s; the check at 3.3 s would find the trail gone had the old removal
// survived.
TEST_F(PathTrailTest, ANewRoundWithinTheRemovalDelayTakesTheTrailUpAndCallsItsRemovalOff) {
    trail->Round({Point{0, 0, 0, 0}, Point{1, 0, 0, 0}});
    StepSeconds(0.3);
    Ref<GameObject> used = trail->currTrail;
    ASSERT_TRUE(trail->RemovalPending(used.Get()));
    StepSeconds(1);
    trail->Round({Point{0, 0, 0, 0}, Point{8, 0, 0, 0}});
    EXPECT_EQ(trail->currTrail.Get(), used.Get()) << "the same trail, taken up again";
    EXPECT_FALSE(trail->RemovalPending(used.Get()));
    // Past the old removal's time it still runs, and it is removed 3 s after its new end.
    StepSeconds(2);
    ASSERT_TRUE(used);
    EXPECT_NEAR(used->GetTransform().Position().x, 8, 0.1f);
    StepSeconds(3.1);
    EXPECT_FALSE(used);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace lf::test
