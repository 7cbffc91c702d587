/*
 * Checks a plan of tower seats in three groups: how it is read from JSON, how a tower is looked up
 * by its cell, and when the plan counts as unusable. Cells and tower names are paired by index
 * within a group, so both lists need the same length.
 */
#include <string>
#include <vector>

#include "battle/stage/StageAutoTower.h"
#include "engine/json/JsonReader.h"
#include "tests/support/EngineTest.h"

namespace {

using StageAutoTowerTest = lf::test::EngineTest;

// Cells run right from x = -4; for n = 4 that is -4 to -1.
std::vector<lf::Vector3Int> Seats(int n, int row) {
    std::vector<lf::Vector3Int> seats;
    for (int i = 0; i < n; ++i)
        seats.push_back({i - 4, row, 0});
    return seats;
}

// Each group gets its own row, so no cell is shared, and one name per cell, so only the sizes can
// make the plan fail.
StageAutoTower Plan(int a, int b, int c) {
    StageAutoTower p;
    p.pos_1 = Seats(a, 5);
    p.pos_2 = Seats(b, 3);
    p.pos_3 = Seats(c, 1);
    p.tower_1.assign(static_cast<std::size_t>(a), "T201");
    p.tower_2.assign(static_cast<std::size_t>(b), "T101");
    p.tower_3.assign(static_cast<std::size_t>(c), "T301");
    return p;
}

TEST_F(StageAutoTowerTest, ReadsTheGroupsAndFindsAPlannedTowerGroupByGroup) {
    const lf::Json j = *lf::JsonReader::Parse(R"({"pos_1": [[-1, 3, 0], [0, 3, 0]], "pos_2": [[2, -1, 0]],
        "pos_3": [[-1, 3, 0], [3, 3]], "tower_1": ["T201", "T101"], "tower_2": ["T302"], "tower_3": ["T504", "T401"],
        "init": true})",
                                              "AutoPlant");
    const StageAutoTower plan = StageAutoTower::Read(lf::JsonReader(j, "AutoPlant"));
    ASSERT_EQ(plan.pos_1.size(), 2u);
    EXPECT_EQ(plan.pos_1[1], (lf::Vector3Int{0, 3, 0}));
    EXPECT_EQ(log.Count("pos_3[1] is not a cell"), 1);  // a bad cell is logged and kept in its place
    EXPECT_EQ(plan.GetTower_1().Keys(), (std::vector<lf::Vector3Int>{{-1, 3, 0}, {0, 3, 0}}));
    EXPECT_EQ(plan.GetPosTower({2, -1, 0}), "T302");
    EXPECT_EQ(plan.GetPosTower({-1, 3, 0}), "T201");  // group 1 before group 3
    // The two-number cell [3, 3] is not completed with a zero, so its T401 cannot be found here.
    EXPECT_EQ(plan.GetPosTower({3, 3, 0}), "");
}

TEST_F(StageAutoTowerTest, APlanIsUnusableWithGroupsTooSmallOrTooFewSeats) {
    struct Case {
        int a, b, c;
        bool error;
    } cases[] = {
        {4, 6, 10, false}, {3, 3, 14, false},  // more than 2, more than 2, more than 3; 20 in all
        {2, 6, 12, true},  {4, 2, 14, true},  {4, 6, 3, true},  // a group too small
        {3, 3, 13, true},                                       // 19 seats
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plan(c.a, c.b, c.c).CheckError(), c.error) << c.a << "/" << c.b << "/" << c.c;
    // The seats still number 20, but group 2 now has six cells and five names.
    StageAutoTower uneven = Plan(4, 6, 10);
    uneven.tower_2.pop_back();
    EXPECT_TRUE(uneven.CheckError());
}

}  // namespace
