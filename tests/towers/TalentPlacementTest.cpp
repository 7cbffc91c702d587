// The placement talents on a small board: the neighbour talents through build and sell scripts, the
// road talent on the battle's map, the lone mushroom by distance.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "foundation/records/MapPoint.h"
#include "tests/towers/TalentFixture.h"
#include "towers/talents/TowerTalent1008.h"
#include "towers/talents/TowerTalent1010.h"
#include "towers/talents/TowerTalent1011.h"
#include "towers/talents/TowerTalent2010.h"

namespace {

using lf::Vector3Int;

class TalentPlacementTest : public lf::test::TalentFixture {
  protected:
    void SetUp() override {
        TalentFixture::SetUp();
        MakeStage(10000);
        // Every panel of labels shown over a tower, by the tower's position.
        roster->steps.DisplayTalentFocus.Register(
            [this](const std::vector<std::string>&, const std::vector<TowerTalentRarity>& rarities,
                   lf::Transform* at) {
                const lf::Vector3 p = at->Position();
                auto& shown = labels[{static_cast<int>(p.x), static_cast<int>(p.y)}];
                shown.insert(shown.end(), rarities.begin(), rarities.end());
            });
    }
    // The labels shown so far over the tower at `seat`.
    std::vector<TowerTalentRarity> LabelsAt(Vector3Int seat) { return labels[{seat.x, seat.y}]; }
    // Lets the label panels of the last changes come up (three frames).
    void Settle() { Step(4); }

    std::map<std::pair<int, int>, std::vector<TowerTalentRarity>> labels;
};

using R = TowerTalentRarity;
using Rarities = std::vector<TowerTalentRarity>;

TEST_F(TalentPlacementTest, SameIdNeighboursRaiseTheBuffAndASoldTowerIsNotCountedInItsOwnRemoval) {
    auto same = MakeTalent<TowerTalent1008>("TTW201", {0.1f}, {}, {}, R::lv3);
    Class(TowerClass::Flower, same, 1);
    // A 3 x 3 board: the carrier in the middle.
    Tower* centre = Place({1, 1, 0});
    Settle();
    EXPECT_EQ(LabelsAt({1, 1, 0}), Rarities{R::Out}) << "built without a match: Out, once";
    Place({2, 2, 0}, "T888");  // diagonal and of another id: counts for nothing, no new label
    Place({1, 0, 0});
    Place({0, 1, 0});
    Place({2, 1, 0}, "T888");
    Settle();
    EXPECT_FLOAT_EQ(Strength(*centre, TowerBuffType::Atk), 0.2f) << "two neighbours of the same id";
    EXPECT_EQ(LabelsAt({1, 1, 0}), (Rarities{R::Out, R::lv3})) << "in force from the first match";
    EXPECT_FLOAT_EQ(centre->damage, 12);

    // The sale's own message finds the sold tower still on its seat, being removed: not counted.
    Sell({1, 0, 0});
    EXPECT_FLOAT_EQ(Strength(*centre, TowerBuffType::Atk), 0.1f);
    Settle();
    EXPECT_EQ(LabelsAt({1, 1, 0}), (Rarities{R::Out, R::lv3})) << "a new strength, no new label";
    Sell({0, 1, 0});
    EXPECT_FLOAT_EQ(Strength(*centre, TowerBuffType::Atk), 0);
    EXPECT_FLOAT_EQ(centre->damage, 10);
    Settle();
    EXPECT_EQ(LabelsAt({1, 1, 0}), (Rarities{R::Out, R::lv3, R::Out})) << "the buff went: Out";
    Place({0, 1, 0}, "T888");
    Settle();
    EXPECT_EQ(LabelsAt({1, 1, 0}).size(), 3u) << "a build that leaves it at 0 adds no label";
    EXPECT_EQ(same->buffDict.size(), 6u) << "one buff per carrying tower built, kept until the battle ends";
    same->ResetValue();
    EXPECT_TRUE(same->buffDict.empty());
}

TEST_F(TalentPlacementTest, ALoneTowerHoldsTheSharedBuffUntilANeighbourStandsBesideIt) {
    auto lone = MakeTalent<TowerTalent1010>("TTW210", {0.2f}, {}, {}, R::lv3);
    Class(TowerClass::Mushroom, lone, 1);
    Tower* hermit = Place({1, 1, 0}, kId, TowerClass::Mushroom);
    Settle();
    EXPECT_FLOAT_EQ(Strength(*hermit, TowerBuffType::Atk), 0.2f);
    EXPECT_EQ(LabelsAt({1, 1, 0}), Rarities{R::lv3}) << "alone: in force at once";
    Place({1, 2, 0}, kId, TowerClass::Fruit);
    Settle();
    EXPECT_FLOAT_EQ(Strength(*hermit, TowerBuffType::Atk), 0);
    EXPECT_EQ(LabelsAt({1, 1, 0}), (Rarities{R::lv3, R::Out}));
    Sell({1, 2, 0});
    Settle();
    EXPECT_FLOAT_EQ(Strength(*hermit, TowerBuffType::Atk), 0.2f);
    EXPECT_EQ(LabelsAt({1, 1, 0}), (Rarities{R::lv3, R::Out, R::lv3})) << "back, with a new label";
    Tower* second = Place({2, 3, 0}, kId, TowerClass::Mushroom);
    EXPECT_EQ(second->buffList, hermit->buffList) << "one buff shared by the carrying towers";
}

TEST_F(TalentPlacementTest, TheRoadTalentCountsTheRoadCellsBesideTheSeatOnce) {
    // Seat (x, y) is map cell (x + 4, 5 - y). Road around seat (0, 0) = cell (4, 5): above, left, right.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{3, 5}, std::pair{5, 5}, std::pair{4, 7}})
        stage->currMap.SavePoint(x, y, MapPoint(MapMain::Road, 0, 0, 0, 0));
    auto road = MakeTalent<TowerTalent1011>("TTW207", {0.05f}, {}, {}, R::lv3);
    Class(TowerClass::Fruit, road, 2);
    Tower* roadside = Place({0, 0, 0}, kId, TowerClass::Fruit);
    Tower* away = Place({-3, -3, 0}, kId, TowerClass::Fruit);
    Tower* edge = Place({-4, 5, 0}, kId, TowerClass::Fruit);  // cell (0, 0): its left and top are off the board
    Settle();
    EXPECT_FLOAT_EQ(Strength(*roadside, TowerBuffType::Atk), 0.15f) << "three road cells";
    EXPECT_FLOAT_EQ(Strength(*away, TowerBuffType::Atk), 0);
    EXPECT_FLOAT_EQ(Strength(*edge, TowerBuffType::Atk), 0);
    EXPECT_EQ(LabelsAt({0, 0, 0}), Rarities{R::lv3});
    EXPECT_EQ(LabelsAt({-3, -3, 0}), Rarities{R::Out}) << "no road: the Out label";
    // The road does not change: other builds do not evaluate it again.
    Place({1, 0, 0}, kId, TowerClass::Fruit);
    Settle();
    EXPECT_EQ(LabelsAt({0, 0, 0}), Rarities{R::lv3});
}

TEST_F(TalentPlacementTest, TheLoneMushroomLooksForMushroomsWithinItsRangeInsideTwoCells) {
    struct Case {
        const char* what;
        float distance;
        float range;
        TowerClass otherClass;
        bool inForce;
    } cases[] = {
        {"a mushroom 1.5 away within range 3", 1.5f, 3, TowerClass::Mushroom, false},
        {"a mushroom 2.5 away: outside the 2-cell circle", 2.5f, 3, TowerClass::Mushroom, true},
        {"a mushroom 1.5 away beyond range 1.2", 1.5f, 1.2f, TowerClass::Mushroom, true},
        {"a flower 1.5 away", 1.5f, 3, TowerClass::Flower, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        auto talent = MakeTalent<TowerTalent2010>("TTW315", {0.3f}, {c.range});
        Special("T403", talent, 1);
        Tower* other = Place({6, 0, 0}, "T404", c.otherClass);
        other->GetTransform().SetPosition({c.distance, 0, 0});
        Step();
        Tower* puffball = Place({0, 0, 0}, "T403", TowerClass::Mushroom);
        EXPECT_FLOAT_EQ(talent->range, c.range) << c.what;
        EXPECT_FLOAT_EQ(Strength(*puffball, TowerBuffType::Atk), c.inForce ? 0.3f : 0) << c.what;
    }
}

TEST_F(TalentPlacementTest, ASpecialPlacementTalentOnATowerOfAnotherIdDoesNothing) {
    auto talent = MakeTalent<TowerTalent2010>("TTW315", {0.3f}, {2});
    Special(kId, talent, 1);
    Tower* tower = Place({0, 0, 0}, kId, TowerClass::Mushroom);
    EXPECT_TRUE(tower->buffList.empty());
    EXPECT_EQ(talent->talentLv, -1);
    EXPECT_TRUE(stage->talentList.empty()) << "not registered";
}

}  // namespace
