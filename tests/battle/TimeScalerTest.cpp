/*
 * Exercises the keyed requests from which TimeScaler works out one time scale. A request stays
 * open under its key until a value of 1 or a resume withdraws it; the smallest value below 1 wins,
 * and without one the largest above 1. The requests are shared static state, so tests clear them
 * or reset the engine before relying on their number. Other cases cover the effect on game time
 * and the mode in which each call simply sets the scale.
 */
#include <initializer_list>
#include <vector>

#include "battle/stage/TimeScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using TimeScalerTest = lf::test::EngineTest;

struct Request {
    int key;
    float value;
    bool reset = false;
};

TEST_F(TimeScalerTest, TheRuleOverOpenRequests) {
    // With {1, 0}, {2, 2}, {1, 1} the last request withdraws key 1, leaving key 2 and the marker:
    // scale 2, two entries. A reset request first drops the others, so keys 1 and 2 are gone
    // before key 3 is added.
    struct Case {
        const char* what;
        std::vector<Request> requests;
        float scale;
        std::size_t entries;  // the clear marker included
    } cases[] = {
        {"pause then speed", {{1, 0}, {2, 2}}, 0, 3},
        {"pause withdrawn", {{1, 0}, {2, 2}, {1, 1}}, 2, 2},
        {"slow beats fast", {{1, 0.5f}, {2, 3}}, 0.5f, 3},
        {"fast then slow", {{2, 3}, {1, 0.5f}}, 0.5f, 3},
        {"largest speed-up", {{1, 2}, {2, 3}}, 3, 3},
        {"smallest slow-down", {{1, 0.5f}, {2, 0.25f}, {3, 0.75f}}, 0.25f, 4},
        {"one under a key without one", {{7, 1}}, 1, 1},
        {"same key overwrites", {{1, 0}, {1, 2}}, 2, 2},
        {"reset drops others first", {{1, 0}, {2, 0.5f}, {3, 4, true}}, 4, 2},
        {"speed withdrawn", {{1, 2}, {1, 1}}, 1, 1},
        {"guide key pauses", {{5, 0}, {9, 6}}, 0, 3},
    };
    for (const Case& c : cases) {
        TimeScaler::ClearTimeScale();
        for (const Request& r : c.requests)
            TimeScaler::SetTimeScale(r.key, r.value, r.reset);
        EXPECT_FLOAT_EQ(TimeScaler::Speed(), c.scale) << c.what;
        EXPECT_FLOAT_EQ(lf::Time::TimeScale(), c.scale) << c.what;
        EXPECT_EQ(TimeScaler::Requests().size(), c.entries) << c.what;
    }
}

TEST_F(TimeScalerTest, ClearLeavesOnlyTheMarker) {
    TimeScaler::PauseGame(11, false);
    TimeScaler::ClearTimeScale();
    ASSERT_EQ(TimeScaler::Requests().size(), 1u);
    // The marker sits under the largest 32-bit int and counts as an entry without changing the
    // speed.
    EXPECT_EQ(TimeScaler::Requests().begin()->first, 2147483647);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);

    TimeScaler::SetTimeScale(11, 2, false);
    EXPECT_EQ(TimeScaler::Requests().size(), 2u);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 2);
    EXPECT_TRUE(TimeScaler::Contains(11));
    TimeScaler::ResumeGame(11, false);
    EXPECT_EQ(TimeScaler::Requests().size(), 1u);
    EXPECT_FALSE(TimeScaler::Contains(11));
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
}

TEST_F(TimeScalerTest, GameTimeStopsWhilePausedAndRealTimeRunsOn) {
    TimeScaler::ClearTimeScale();
    Step(10);
    const double game = lf::Time::TimeAsDouble();
    const double real = lf::Time::UnscaledTimeAsDouble();
    EXPECT_NEAR(game, 0.2, 1e-9);

    TimeScaler::PauseGame(3, false);
    TimeScaler::SetTimeScale(4, 2, false);  // the speed button while paused
    Step(10);
    EXPECT_NEAR(lf::Time::TimeAsDouble(), game, 1e-9);
    EXPECT_NEAR(lf::Time::UnscaledTimeAsDouble(), real + 0.2, 1e-9);

    TimeScaler::ResumeGame(3, false);  // the speed request is now the one in force
    Step(1);
    // One frame is 0.02 s, as ten gave 0.2 above, so at speed 2 game time gains 0.04.
    EXPECT_NEAR(lf::Time::TimeAsDouble(), game + 0.04, 1e-6);
    // Twice the 0.04 of game time for the same frame: the speed counts twice in DeltaTime, 0.02 x
    // 2 x 2.
    EXPECT_NEAR(TimeScaler::DeltaTime(), 0.08f, 1e-6);
}

TEST_F(TimeScalerTest, WithoutIntelligentPauseEachCallSetsTheScale) {
    TimeScaler::SetIntelligentPause(false);
    TimeScaler::SetTimeScale(1, 0, false);
    TimeScaler::SetTimeScale(2, 3, false);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 3);
    TimeScaler::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(lf::Time::TimeScale(), 0.5f);
    // Back on: the flag clears every request.
    TimeScaler::SetIntelligentPause(true);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
    TimeScaler::PauseGame(1, false);
    TimeScaler::SetTimeScale(9.0f);  // ignored while intelligent: the rule is applied again
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0);
}

// Unlike ClearTimeScale, the engine's reset leaves no marker either, and the speed must still read
// 1 with no entries.
TEST_F(TimeScalerTest, EngineResetClearsTheRequests) {
    TimeScaler::PauseGame(1, false);
    lf::Engine::Reset();
    EXPECT_TRUE(TimeScaler::Requests().empty());
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
    EXPECT_TRUE(TimeScaler::IntelligentPause());
}

}  // namespace
