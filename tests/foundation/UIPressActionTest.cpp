/*
 * Drives a press-and-hold component with pointer events and simulated frames, counting in holds
 * and releases how often its two callbacks run. The hold callback needs more than half a second of
 * game time; letting go runs the release callback either way.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/windows/UIPressAction.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

class UIPressActionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        press = GameObject::Create("btn")->AddComponent<UIPressAction>();
        press->Init([this] { ++holds; }, [this] { ++releases; });
        Step(1);
    }
    UIPressAction* press = nullptr;
    PointerEventData event;
    int holds = 0;
    int releases = 0;
};

TEST_F(UIPressActionTest, AHoldOfMoreThanHalfASecondOfGameTimeRunsTheHoldActionOnce) {
    press->OnPointerDown(event);
    // An eighth of a second is exact in binary, so four steps sum to precisely 0.5 and the fifth
    // reaches 0.625.
    Step(4, 0.125);  // exactly 0.5 s: not more
    EXPECT_EQ(holds, 0);
    Step(1, 0.125);
    EXPECT_EQ(holds, 1);
    Step(50, 0.02);
    EXPECT_EQ(holds, 1);  // counting stopped
    press->OnPointerUp(event);
    EXPECT_EQ(releases, 1);
}

TEST_F(UIPressActionTest, AShortPressOnlyReleasesAndPauseStopsTheCount) {
    press->OnPointerDown(event);
    SetTimeScale(0);
    Step(100, 0.02);
    EXPECT_EQ(holds, 0);
    SetTimeScale(1);
    // Only these 0.2 s count towards the hold; the 2 s stepped at time scale 0 do not.
    Step(10, 0.02);
    press->OnPointerUp(event);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(press->timeTotal, 0);
    EXPECT_FALSE(press->countStart);
}

}  // namespace
}  // namespace lf::test
