// The map build: a fixture map with every kind of cell is built into the scene and read back cell by
// cell; the rule from map cells to tile cells; the cave's entry by theme and facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "tests/battle/BattleFixture.h"
#include "units/hero/Hero.h"

namespace {

using lf::Vector3Int;
using lf::test::FixtureCell;

// The tile cell of a map cell, as the board places things.
Vector3Int Tile(int x, int y) {
    return {x - 4, 5 - y, 0};
}

class BoardBuildTest : public lf::test::BattleFixture {
  protected:
    StageManager* Build() {
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s);
        s->steps.TowerManagerRegisterSeat.Register([this](Vector3Int seat, bool add) {
            if (add) seats.push_back(seat);
        });
        s->steps.FlagEnemyBegin.Register([this](lf::Vector3 at, int facing) {
            entryPoint = at;
            entryFacing = facing;
        });
        s->steps.HeroInit.Register([this](lf::GameObject*, Vector3Int anchor, int face, bool, int,
                                          const std::vector<std::string>& towers) {
            heroAnchor = anchor;
            heroFace = face;
            heroTowers = towers;
        });
        Step(1);
        return s;
    }
    bool Seat(Vector3Int cell) const { return std::find(seats.begin(), seats.end(), cell) != seats.end(); }
    static lf::Tilemap* Map(const char* child) {
        return lf::GameObject::Find(BattleScene::kGrid)
            ->GetTransform()
            .Find(child)
            ->GetGameObject()
            .GetComponent<lf::Tilemap>();
    }
    static const lf::Sprite* SpriteOf(lf::GameObject* go) {
        auto* r = go ? go->GetComponentInChildren<lf::SpriteRenderer>(true) : nullptr;
        return r && r->GetSprite() ? r->GetSprite().get() : nullptr;
    }

    std::vector<Vector3Int> seats;
    lf::Vector3 entryPoint;
    int entryFacing = 0;
    Vector3Int heroAnchor;
    int heroFace = 0;
    std::vector<std::string> heroTowers;
};

TEST_F(BoardBuildTest, MapCellsLandOnTheirTileCells) {
    struct Case {
        int x, y;
        Vector3Int tile;
    } cases[] = {{0, 0, {-4, 5}}, {7, 0, {3, 5}}, {0, 10, {-4, -5}}, {7, 10, {3, -5}}, {4, 5, {0, 0}}};
    for (const Case& c : cases)
        SetCell(c.x, c.y, {1, 1});
    SetCell(3, 10, {});
    SetCell(3, 9, {5, 2});
    StageManager* s = Build();
    ASSERT_NE(s, nullptr);
    lf::Tilemap* seatMap = Map(BattleScene::kSeatTilemap);
    for (const Case& c : cases) {
        EXPECT_TRUE(seatMap->HasTile(c.tile)) << c.x << "," << c.y;
        EXPECT_TRUE(Seat(c.tile)) << c.x << "," << c.y;
        // The tile cell's integers are the world centre of its tile.
        EXPECT_EQ(seatMap->WorldToCell({static_cast<float>(c.tile.x), static_cast<float>(c.tile.y), 0}),
                  c.tile);
    }
    EXPECT_EQ(seatMap->TileCount(), 5);
}

TEST_F(BoardBuildTest, EveryKindOfCellIsBuiltAndReadsBack) {
    SetCell(1, 0, {6, 2});             // the cave, facing 2
    SetCell(0, 2, {1, 1});             // a seat
    SetCell(2, 2, {1, 2});             // a seat of sub kind 2 ("moving"), built alike
    SetCell(1, 1, {2, 1});             // the road's start
    SetCell(1, 2, {2, 0});             // plain road
    SetCell(3, 3, {2, 3});             // the second prop's cell
    SetCell(4, 3, {2, 4});             // teleport in
    SetCell(5, 5, {2, 5});             // teleport out
    SetCell(0, 4, {3, 1, 101, 2, 1});  // a one-cell barrier
    SetCell(2, 4, {3, 2, 102, 1, 2});  // a horizontal barrier ...
    SetCell(3, 4, {4, 1});             // ... and the cell it covers
    SetCell(6, 4, {3, 3, 103, 1, 1});  // a vertical barrier ...
    SetCell(6, 5, {4, 2});             // ... and its covered cell
    SetCell(0, 6, {3, 4, 101, 3, 2});  // a two-by-two barrier ...
    SetCell(1, 6, {4, 1});
    SetCell(0, 7, {4, 1});
    SetCell(1, 7, {4, 1});
    SetCell(5, 7, {7, 201, 2});  // a base tower: T201 at level 2
    SetCell(7, 0, {8, 0});       // a teleport cell: nothing
    SetCell(3, 10, {});
    SetCell(3, 9, {5, 1});   // the hero, facing left
    SetCell(2, 10, {2, 2});  // the road's end
    StageManager* s = Build();
    ASSERT_NE(s, nullptr);
    lf::Tilemap* seatMap = Map(BattleScene::kSeatTilemap);
    lf::Tilemap* ground = Map(BattleScene::kTilemap);

    // Seats, and the base tower's seat with its tower.
    for (Vector3Int seat : {Tile(0, 2), Tile(2, 2), Tile(5, 7)}) {
        EXPECT_TRUE(seatMap->HasTile(seat)) << seat.x << "," << seat.y;
        EXPECT_EQ(seatMap->GetTile(seat)->name, "line");
        EXPECT_TRUE(Seat(seat));
    }
    EXPECT_EQ(seatMap->TileCount(), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Build T201 2"), 1);

    // Road cells build nothing but the prop cell and the teleports. While the road's picture has no art
    // its cells stand in for it, labelled by their kind.
    EXPECT_EQ(s->item102Position, Tile(3, 3));
    lf::Tilemap* roads = Map(BattleScene::kRoadTilemap);
    EXPECT_EQ(roads->TileCount(), 6);
    struct RoadCell {
        int x, y;
        const char* label;
    } roadCells[] = {{1, 1, "Start"}, {1, 2, "Road"}, {3, 3, "Road"},
                     {4, 3, "Road"},  {5, 5, "Road"}, {2, 10, "Base"}};
    for (const RoadCell& r : roadCells) {
        ASSERT_TRUE(roads->HasTile(Tile(r.x, r.y))) << r.x << "," << r.y;
        EXPECT_EQ(roads->GetTile(Tile(r.x, r.y))->name, r.label);
    }
    EXPECT_EQ(lf::GameObject::Find(BattleScene::kRoad)->GetComponent<lf::SpriteRenderer>()->GetSprite(),
              nullptr);
    lf::GameObject* in = lf::GameObject::Find("SceneObj/BarrierParent/TPIn");
    lf::GameObject* out = lf::GameObject::Find("SceneObj/BarrierParent/TPOut");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->GetTransform().Position(), (lf::Vector3{0, 2, 0}));
    EXPECT_EQ(out->GetTransform().Position(), (lf::Vector3{1, 0, 0}));
    ASSERT_NE(SpriteOf(in), nullptr);
    EXPECT_EQ(SpriteOf(in)->name, "TPIn");
    EXPECT_EQ(SpriteOf(out)->name, "TPOut");

    // Barriers: the one-cell one as a ground tile, the others as their objects' pictures.
    ASSERT_EQ(s->barrierList.size(), 4u);
    EXPECT_EQ(ground->TileCount(), 1);
    ASSERT_TRUE(ground->HasTile(Tile(0, 4)));
    EXPECT_EQ(ground->GetTile(Tile(0, 4))->name, "Obs_1_0101");
    struct Expect {
        BarrierKind kind;
        Vector3Int anchor;
        lf::Vector3 position;
        const char* sprite;
        size_t cells;
    } expected[] = {
        {BarrierKind::Single, Tile(0, 4), {-4, 1, 0}, nullptr, 0},
        {BarrierKind::Horizontal, Tile(2, 4), {-1.5f, 1, 0}, "Obs_2_0102", 2},
        {BarrierKind::Vertical, Tile(6, 4), {2, 0.5f, 0}, "Obs_3_0103", 2},
        {BarrierKind::Quadrate, Tile(0, 6), {-3.5f, -1.5f, 0}, "Obs_4_0101", 4},
    };
    for (size_t i = 0; i < 4; ++i) {
        Barrier* b = s->barrierList[i].Get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->kind, expected[i].kind) << i;
        EXPECT_EQ(b->anchor, expected[i].anchor) << i;
        EXPECT_EQ(b->GetTransform().Position(), expected[i].position) << i;
        EXPECT_EQ(b->GetGameObject().Name(), std::to_string(i));
        EXPECT_EQ(b->awardPoints.size(), expected[i].cells) << i;
        EXPECT_TRUE(b->GetGameObject().CompareTag(BattleScene::kTagBarrier));
        EXPECT_EQ(b->GetGameObject().Layer(), BattleScene::kLayerIUnit);
        if (expected[i].sprite) {
            ASSERT_NE(SpriteOf(&b->GetGameObject()), nullptr) << i;
            EXPECT_EQ(SpriteOf(&b->GetGameObject())->name, expected[i].sprite) << i;
        }
    }
    EXPECT_EQ(s->barrierList[0]->awardPoint.MapFour, 2);
    EXPECT_EQ(s->barrierList[3]->awardPoints[3].main, MapMain::Affiliate);

    // The cave, its entry and the spawner's entry point.
    lf::GameObject* entry = lf::GameObject::Find(BattleScene::kEntry);
    EXPECT_EQ(s->cavePositoin, Tile(1, 0));
    EXPECT_EQ(entry->GetTransform().Position(), (lf::Vector3{-3, 5, 0}));
    EXPECT_EQ(entryPoint, (lf::Vector3{-3, 5, 0}));
    EXPECT_EQ(entryFacing, 2);
    lf::GameObject& entrySprite = entry->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(SpriteOf(&entrySprite)->name, "Entry");
    EXPECT_FLOAT_EQ(entrySprite.GetTransform().LocalEulerAngles().z, 90);

    // The hero: at the centre of its four cells, facing left, with the stage's towers.
    ASSERT_TRUE(s->currHero);
    EXPECT_EQ(s->currHero->GetTransform().Position(), (lf::Vector3{-0.5f, -4.5f, 0}));
    EXPECT_EQ(s->currHero->GetTransform().Parent()->GetGameObject().Name(), BattleScene::kHeroParent);
    EXPECT_EQ(heroAnchor, Tile(3, 9));
    EXPECT_EQ(heroFace, -4);
    EXPECT_EQ(heroTowers, (std::vector<std::string>{"T201", "T101", "T301"}));

    // Nothing else on the board.
    EXPECT_EQ(lf::GameObject::Find("SceneObj/BarrierParent")->GetTransform().ChildCount(), 6);
}

TEST_F(BoardBuildTest, TheCaveEntryFollowsTheThemeAndTheFacing) {
    struct Case {
        const char* theme;
        int facing, three;
        const char* sprite;
        lf::Vector3 at;
        bool flipX, flipY;
        float rotation;
        int order;
    } cases[] = {
        {"ABMap/Theme02", 4, 0, "Entry", {1, 0, 0}, false, false, 0, 8},
        {"ABMap/Theme02", 4, 3, "Entry2", {1, 0, 0}, true, false, 0, 8},
        {"ABMap/Theme03", 6, 0, "Entry", {-1, 0, 0}, true, false, 0, 8},
        {"ABMap/Theme04", 8, 0, "Entry", {0, -1, 0}, false, true, 270, 8},
        {"ABMap/Theme01", 2, 1, "Entry", {0, 0, 0}, false, true, 90, 8},
        {"ABMap/Theme06", 8, 0, "EntryUp", {0, -1, 0}, false, false, 0, 25},
        {"ABMap/Theme07", 4, 0, "EntryHor", {0.5f, 0, 0}, true, false, 0, 8},
        {"ABMap/Theme10", 2, 0, nullptr, {0, 0, 0}, false, false, 0, 8},
        {"ABMap/Theme11", 6, 0, "EntryHor", {-0.25f, 0.5f, 0}, false, false, 0, 8},
        {"ABMap/Theme14", 8, 0, "EntryUp", {0, -0.75f, 0}, false, false, 0, 8},
        {"ABMap/Theme18", 2, 0, "EntryDown", {0, 0.35f, 0}, false, false, 0, 8},
        {"ABMap/Theme20", 4, 0, "EntryHor", {0.35f, -0.1f, 0}, true, false, 0, 8},
    };
    for (const Case& c : cases) {
        stage["ThemeABName"] = c.theme;
        SetCell(1, 0, {6, c.facing, c.three});
        StageManager* s = Build();
        ASSERT_NE(s, nullptr) << c.theme;
        lf::GameObject& child =
            lf::GameObject::Find(BattleScene::kEntry)->GetTransform().GetChild(0)->GetGameObject();
        auto* r = child.GetComponent<lf::SpriteRenderer>();
        const std::string what = std::string(c.theme) + " facing " + std::to_string(c.facing);
        if (c.sprite) {
            ASSERT_NE(r->GetSprite(), nullptr) << what;
            EXPECT_EQ(r->GetSprite()->name, c.sprite) << what;
        } else {
            EXPECT_EQ(r->GetSprite(), nullptr) << what;
        }
        EXPECT_EQ(child.GetTransform().LocalPosition(), c.at) << what;
        EXPECT_EQ(r->FlipX(), c.flipX) << what;
        EXPECT_EQ(r->FlipY(), c.flipY) << what;
        EXPECT_FLOAT_EQ(child.GetTransform().LocalEulerAngles().z, c.rotation) << what;
        EXPECT_EQ(r->SortingOrder(), c.order) << what;
    }
}

}  // namespace
