// Stage 1-1 played as the headless program's input script plays it: a tap on an empty seat opens the
// build ring with the tower's price, a tap on the tower's button builds it and charges its price.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/hud/BuildClick.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "tests/battle/HudFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace lf::test {
namespace {

// These tests drive a battle through input script lines instead of calling the build code
// directly, then read the outcome from the game's own objects. The fixture starts the battle and
// supplies the stage and the coordinate helpers. A first tap must open the ring before a second
// can reach the tower's button, and the tower is then looked up by its seat cell. One test follows
// the energy and the labels, the other compares drawing orders.
class BuildByTapsTest : public HudFixture {};

TEST_F(BuildByTapsTest, ASeatTapThenTheTowerButtonBuildsTheTowerForItsPrice) {
    ASSERT_NE(StartBattle(), nullptr);
    const Vector3Int seat = Cell(3, 4);
    // Read before any tap, since the later checks measure the price against this value.
    const float start = stage->Energy();
    // The seat, as "tap 317.33 554.67" on a 540 x 960 screen.
    const Vector2 at = Reference(Screen(World(seat)));
    // Ties the literal in the script line to the seat's computed position. If the camera or the
    // board moves, this fails here instead of the tap landing somewhere else.
    EXPECT_NEAR(at.x, 317.33f, 0.01f);
    EXPECT_NEAR(at.y, 554.67f, 0.01f);
    Play("frame +0 tap 317.33 554.67");
    ::UIOperation* rings = UIManager::Instance()->UIOperation.Get();
    ASSERT_TRUE(rings->isOpening);
    EXPECT_TRUE(rings->BuildOperation->GetGameObject().ActiveInHierarchy());
    BuildClick* button = rings->towers.at(0)->GetComponent<BuildClick>();
    EXPECT_EQ(button->txtCost->GetText(), "50");
    EXPECT_FALSE(button->txtDes->GetText().empty()) << "the tower's short description";
    Play("frame +0 tap-object CanvasParent/Canvas/UIOperation/BuildOperation/btnFolder/towerFolder/T201");
    Tower* tower = nullptr;
    // HasTower also fills the pointer, so the assertion has to pass before the tower is read.
    ASSERT_EQ(TowerManager::Instance()->HasTower(seat, tower), 1);
    EXPECT_EQ(tower->towerID, "T201");
    EXPECT_FLOAT_EQ(stage->Energy(), start - 50);
    // The label shows whole energy, so the start is cut to an int before the price comes off:
    // 120.5 would read as "70".
    EXPECT_EQ(UIManager::Instance()->txtEnergy->GetText(), std::to_string(static_cast<int>(start) - 50));
    EXPECT_FALSE(rings->isOpening);
}

// The board's ground, road and seats lie under a built tower's art and plinth, so the tower is seen.
TEST_F(BuildByTapsTest, ABuiltTowerIsDrawnInFrontOfTheBoard) {
    ASSERT_NE(StartBattle(), nullptr);
    const Vector3Int seat = Cell(3, 4);
    Play("frame +0 tap 317.33 554.67");
    Play("frame +0 tap-object CanvasParent/Canvas/UIOperation/BuildOperation/btnFolder/towerFolder/T201");
    Tower* tower = nullptr;
    ASSERT_EQ(TowerManager::Instance()->HasTower(seat, tower), 1);
    auto* puppet = tower->GetTransform().Find("Puppet")->GetGameObject().GetComponent<SkeletonAnimation>();
    auto* plinth = tower->GetTransform().Find("Stack")->GetGameObject().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(puppet && plinth);
    // The lower of the two orders is the limit for the board. With the puppet at 5 and the plinth
    // at 3, a board part at 4 would hide the plinth although it lies under the puppet.
    const int front = std::min(puppet->sortingOrder, plinth->SortingOrder());
    // Orders compare only within one sorting layer, so both parts of the tower must share one
    // before their minimum means anything.
    EXPECT_EQ(SortingLayer::ValueOf(puppet->sortingLayer), SortingLayer::ValueOf(plinth->SortingLayerName()));
    struct Case {
        const char* name;
        std::string layer;
        int order;
    };
    auto* background = GameObject::Find(BattleScene::kBackground)->GetComponent<SpriteRenderer>();
    auto* road = GameObject::Find(BattleScene::kRoad)->GetComponent<SpriteRenderer>();
    Transform& grid = GameObject::Find(BattleScene::kGrid)->GetTransform();
    auto* roadCells = grid.Find(BattleScene::kRoadTilemap)->GetGameObject().GetComponent<Tilemap>();
    auto* seats = grid.Find(BattleScene::kSeatTilemap)->GetGameObject().GetComponent<Tilemap>();
    const Case cases[] = {
        {"the background", background->SortingLayerName(), background->SortingOrder()},
        {"the road picture", road->SortingLayerName(), road->SortingOrder()},
        {"the road cells", roadCells->SortingLayerName(), roadCells->SortingOrder()},
        {"the seats", seats->SortingLayerName(), seats->SortingOrder()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortingLayer::ValueOf(c.layer), SortingLayer::ValueOf(puppet->sortingLayer)) << c.name;
        // Strictly less, because an equal order would leave it undecided which of the two is drawn
        // on top.
        EXPECT_LT(c.order, front) << c.name << " is drawn over the tower";
    }
}

}  // namespace
}  // namespace lf::test
