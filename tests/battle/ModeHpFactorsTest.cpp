// The enemy and barrier HP factors of each mode, with a hidden difficulty in force (the player below the
// stage's fighting power): the normal and challenge modes apply it, the climb and daily modes do not.
#include <gtest/gtest.h>

#include "battle/modes/StageManagerClimbModel.h"
#include "battle/modes/StageManagerDailyModel.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/ModeFixture.h"

namespace lf::test {
namespace {

class ModeHpFactorsTest : public ModeFixture {};

TEST_F(ModeHpFactorsTest, EachModeHasItsFactors) {
    // Climb: A0 f / (A0 f + A1) A2 + A3 with A = (1, 150, 12, 1) for enemies, (1, 40, 1.5, 1) for barriers.
    auto climb = [](float f, float a1, float a2) { return f / (f + a1) * a2 + 1; };
    struct Case {
        const char* scene;
        int floor;  // the climb floor, or the daily index
        float enemy;
        float barrier;  // factor on the tuning's HP of the cell's level
        bool hidden;    // the hidden difficulty applies
    } cases[] = {
        {"NormalStage", 0, 1.0f, 1.0f, true},
        {"ChallengeStage", 0, 1.5f, 1.25f, true},
        {"ClimbStage", 1, climb(1, 150, 12), climb(1, 40, 1.5f), false},
        {"ClimbStage", 40, climb(40, 150, 12), climb(40, 40, 1.5f), false},
        {"DailyStage", 0, 1.0f, 1.0f, false},
        {"DailyStage", 4, 1.75f, 1.5f, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        stage["HiddenFighting"] = 20000;
        stage["barrierHpChallenge"] = 1.25f;
        SaveData::SaveClimbStage(c.floor);
        SaveData::SaveDailyStatus(c.floor, 2);
        StageManager* s = LoadMode(c.scene);
        ASSERT_NE(s, nullptr) << c.scene;
        Step(1);
        ASSERT_GT(s->useHiddenDiff, 0.01f) << c.scene;
        ASSERT_LT(s->useHiddenDiff, 0.99f) << "the stage must hold a hidden difficulty";
        const float hidden = c.hidden ? s->useHiddenDiff : 1.0f;
        const float level2 = tuning["BarrierHpList"][1].get<float>();
        EXPECT_NEAR(s->GetUseEnemyHpValue(), c.enemy * hidden, 1e-4) << c.scene << " " << c.floor;
        EXPECT_NEAR(s->GetUseBarrierHpValue(2), level2 * c.barrier * hidden, 1e-2)
            << c.scene << " " << c.floor;
        // Computed once: a floor changed during the battle does not change them.
        SaveData::SaveClimbStage(c.floor + 5);
        EXPECT_NEAR(s->GetUseEnemyHpValue(), c.enemy * hidden, 1e-4) << c.scene << " " << c.floor;
    }
}

}  // namespace
}  // namespace lf::test
