/*
 * Checks the text form of a stage status: the number, then both flags as True or False, joined by
 * underscores, with a negative number kept as it is.
 */
#include "profile/StageStatus.h"
#include "tests/support/EngineTest.h"

namespace {

using StageStatusTest = lf::test::EngineTest;

TEST_F(StageStatusTest, SavedText) {
    struct Case {
        StageStatus status;
        const char* text;
    } cases[] = {
        {{3, true, false}, "3_True_False"},
        {{0, false, false}, "0_False_False"},
        {{2, false, true}, "2_False_True"},
        {{-1, true, true}, "-1_True_True"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.status.ToString(), c.text);
}

}  // namespace
