// StageManager: the board of the battle: atlases, the map build, seats, teleports, the cave, the base
// towers, the hero's placement and the seat-tile fades.
#include "battle/stage/StageManager.h"

#include <charconv>
#include <string_view>

#include "battle/stage/BattleScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/ScriptHelper.h"
#include "foundation/windows/Helper.h"
#include "units/hero/Hero.h"

namespace {

// The tile cell of map column x, row y: (x - 4, 5 - y, 0).
lf::Vector3Int MapPosition(int x, int y) {
    return ScriptHelper::MapPosition(
        lf::Vector3Int{Global::originInt[0], Global::originInt[1], Global::originInt[2]}, x, y);
}

// One cell is one world unit, so cell (-4, 5) lands at world (-4, 5). The point is where an object
// on that single cell stands. The z of the cell is dropped.
lf::Vector3 CellWorld(lf::Vector3Int cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
}

// The theme number of "ABMap/ThemeNN"; 0 when the name has none.
int ThemeNumber(std::string_view theme) {
    // A name shorter than the prefix is fine here: substr then returns the whole name, the
    // comparison fails and the answer is 0.
    constexpr std::string_view prefix = "ABMap/Theme";
    if (theme.substr(0, prefix.size()) != prefix) return 0;
    int number = 0;
    std::string_view digits = theme.substr(prefix.size());
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The rest of the name must be digits to its end: "ABMap/Theme07" gives 7, while
    // "ABMap/Theme7b" or a bare "ABMap/Theme" gives 0. DecorateEntry has no theme range that
    // contains 0, so such a name leaves the cave's picture as it is.
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return 0;
    return number;
}

// The hero's stand-in figure, over the board's cells.
constexpr int kOrderHeroFigure = 5;

}  // namespace

// ---- Loading ----

void StageManager::LoadAtlas() {
    if (currConfig) {
        const std::string& theme = currConfig->ThemeABName;
        const size_t slash = theme.find('/');
        // The bundle is the full theme name and the atlas in it is named by what follows the first
        // slash: "ABMap/Theme05" loads "Theme05". A name without a slash leaves ThemeAtlas
        // unchanged, and the code that uses ThemeAtlas checks it for null.
        if (slash != std::string::npos)
            ThemeAtlas = ABOperation::Load<lf::SpriteAtlas>(theme.substr(slash + 1), theme);
    }
    GeneralAtlas = Helper::GetAtlas("GeneralAtlas");
    SkillAtlas = Helper::GetAtlas("SkillIconAtlas");
    TowerAtlas = Helper::GetAtlas("TowerIconAtlas");
}

std::vector<std::shared_ptr<const lf::Sprite>> StageManager::SearchTowerIcon(
    const std::vector<std::string>& ids) {
    // The result runs parallel to ids: an unavailable TowerAtlas still adds a null per id, so
    // callers can match icon and id by index.
    std::vector<std::shared_ptr<const lf::Sprite>> icons;
    for (const std::string& id : ids)
        icons.push_back(TowerAtlas ? TowerAtlas->GetSprite(id) : nullptr);
    return icons;
}

std::vector<std::string> StageManager::SearchTowerDes(const std::vector<std::string>& ids) {
    std::vector<std::string> descriptions;
    for (const std::string& id : ids)
        descriptions.push_back(steps.TowerSimpleDes(id));
    return descriptions;
}

// Tiles are built once per bundle and name and shared by the cells that show them, so a change to
// a returned tile would show on all of them. The tile is cached even when its sprite did not load,
// so the load is not tried again. tiles_ also holds the tiles of RoadCellTile, under keys that
// begin with "road/".
std::shared_ptr<const lf::Tile> StageManager::TileOf(const std::string& bundle, const std::string& name) {
    const std::string key = bundle + "/" + name;
    if (auto it = tiles_.find(key); it != tiles_.end()) return it->second;
    auto tile = std::make_shared<lf::Tile>();
    tile->name = name;
    tile->sprite = lf::AssetStore::Load<lf::Sprite>(bundle, name);
    tiles_[key] = tile;
    return tile;
}

// ---- The map build ----

void StageManager::CreateMap(const std::string& abName, const std::string& roadName, MapPoint& heroMapPoint,
                             lf::Vector3Int& heroPoint) {
    (void)abName;
    // currMap must already hold the stage's map, and LoadAtlas should have run, since the
    // teleports and road cells take their pictures from ThemeAtlas. The hero is not created here:
    // its cell goes back through the two reference parameters, which have the form CreatHero
    // takes.
    const std::string theme = currConfig ? currConfig->ThemeABName : std::string();
    // The board's pictures, the cave's marker, the parents.
    if (lf::GameObject* bg = lf::GameObject::Find(BattleScene::kBackground))
        if (auto* renderer = bg->GetComponent<lf::SpriteRenderer>())
            renderer->SetSprite(ABOperation::Load<lf::Sprite>("BG", theme));
    std::shared_ptr<const lf::Sprite> roadPicture = ABOperation::Load<lf::Sprite>("Road", roadName);
    // A road picture without art (or whose pixels cannot be decoded) would be one shape over the whole
    // board: its cells stand in for it.
    const bool roadCells = !roadPicture || !roadPicture->texture || !roadPicture->texture->Pixels();
    if (lf::GameObject* road = lf::GameObject::Find(BattleScene::kRoad))
        if (auto* renderer = road->GetComponent<lf::SpriteRenderer>())
            renderer->SetSprite(roadCells ? nullptr : roadPicture);
    // Stays null when the road picture is usable, and that null is what keeps the loop below from
    // painting road tiles over the picture.
    lf::Tilemap* roadMap = nullptr;
    if (roadCells)
        if (lf::GameObject* grid = lf::GameObject::Find(BattleScene::kGrid))
            if (lf::Transform* t = grid->GetTransform().Find(BattleScene::kRoadTilemap))
                roadMap = t->GetGameObject().GetComponent<lf::Tilemap>();
    lf::GameObject* entry = lf::GameObject::Find(BattleScene::kEntry);
    lf::SpriteRenderer* entrySprite = nullptr;
    // The picture sits on the first child. The loop moves the parent to the cave's cell, while
    // DecorateEntry turns and shifts the child relative to it.
    if (entry && entry->GetTransform().ChildCount() > 0)
        entrySprite = entry->GetTransform().GetChild(0)->GetGameObject().GetComponent<lf::SpriteRenderer>();
    if (lf::GameObject* seats = lf::GameObject::Find(BattleScene::kSeatParent))
        seatParent = &seats->GetTransform();
    if (lf::GameObject* barriers = lf::GameObject::Find(BattleScene::kBarrierParent))
        barrierParent = &barriers->GetTransform();
    // The hero's place and the barriers are read anew from the map.
    heroPoint = {0, 0, 0};
    // A map without a Hero cell hands back this default point with cell (0, 0, 0), so the caller
    // cannot tell from the cell alone that none was found.
    heroMapPoint = MapPoint();
    barrierList.clear();
    // Row by row from the top, column by column from the left.
    for (int y = 0; y < MapConfig::kRows; ++y) {
        for (int x = 0; x < MapConfig::kCols; ++x) {
            const MapPoint point = currMap.Cell(x, y);
            const lf::Vector3Int cell = MapPosition(x, y);
            switch (point.main) {
                case MapMain::Seat:
                    RegisterSeat(cell, true);
                    break;
                case MapMain::Road:
                    if (roadMap) roadMap->SetTile(cell, RoadCellTile(point.sub));
                    if (point.sub == 3) {
                        // Only the position is kept for a road cell of sub kind 3. If the map has
                        // several, the last one in scan order wins.
                        item102Position = cell;
                    } else if (point.sub == 4 || point.sub == 5) {
                        const char* name = point.sub == 4 ? "TPIn" : "TPOut";
                        CreateTP(point.sub, cell, ThemeAtlas ? ThemeAtlas->GetSprite(name) : nullptr);
                    }
                    break;
                case MapMain::Barrier:
                    CreateMapBarrier(x, y, cell, point);
                    break;
                case MapMain::Hero:
                    heroPoint = cell;
                    heroMapPoint = point;
                    break;
                case MapMain::Cave:
                    // The entry has to be moved before FlagEnemyBegin below, which is given the
                    // entry's position. Without an entry object the cell's own world position is
                    // used instead.
                    if (entry) entry->GetTransform().SetPosition(CellWorld(cell));
                    cavePositoin = cell;
                    DecorateEntry(entrySprite, theme, point);
                    steps.FlagEnemyBegin(entry ? entry->GetTransform().Position() : CellWorld(cell),
                                         point.sub);
                    break;
                case MapMain::BaseTower:
                    // The seat is registered before the tower is built on it. Here sub is the
                    // tower's number and MapThree its level: sub 3 with MapThree 2 builds "T3" at
                    // level 2.
                    RegisterSeat(cell, true);
                    CreatTowerWhatever(point.sub, cell, point.MapThree);
                    break;
                // These cells place nothing of their own. The further cells of a large barrier are
                // collected from its anchor by CreateMapBarrier.
                case MapMain::None:
                case MapMain::Affiliate:
                case MapMain::TP:
                    break;
            }
        }
    }
    // The hidden towers of the barriers.
    RandomTowerInBarrier();
}

// Called for the anchor cell, the top left one of the shape. Map rows count downwards while cell y
// counts upwards, so y + 1 is the row below, at cell.y - 1. A sub kind 4 anchor at column 3, row 2
// covers (3, 2), (4, 2), (3, 3) and (4, 3), in that order.
void StageManager::CreateMapBarrier(int x, int y, lf::Vector3Int cell, const MapPoint& point) {
    // The covered cells in map coordinates, anchor first; a shape reaching past the board is left out.
    auto cellAt = [this](int cx, int cy, std::vector<MapPoint>& into) {
        // The range is tested before currMap is read. The calls are chained with &&, so collecting
        // stops at the first cell outside; the partly filled list is then dropped with the
        // barrier.
        if (cx < 0 || cy < 0 || cx >= MapConfig::kCols || cy >= MapConfig::kRows) return false;
        into.push_back(currMap.Cell(cx, cy));
        return true;
    };
    std::vector<MapPoint> points;
    bool inside = true;
    switch (point.sub) {
        case 1:
            // A one-cell barrier is drawn as a tile on map, the layer CreatSeatWhenBarrierBreak
            // clears. The larger shapes get a sprite passed to CreatBarrier instead.
            if (map) map->SetTile(cell, BarrierTile("Obs_1_{0}", point.MapThree));
            CreatBarrier(point.MapThree, point.sub, cell, point);
            return;
        case 2:
            inside = cellAt(x, y, points) && cellAt(x + 1, y, points);
            break;
        case 3:
            inside = cellAt(x, y, points) && cellAt(x, y + 1, points);
            break;
        case 4:
            inside = cellAt(x, y, points) && cellAt(x + 1, y, points) && cellAt(x, y + 1, points) &&
                     cellAt(x + 1, y + 1, points);
            break;
        default:
            return;
    }
    // For example, a sub kind 2 barrier anchored in the last column needs x + 1 == kCols, which is
    // outside. Nothing has been drawn or registered by this point, so returning leaves no
    // half-built barrier.
    if (!inside) {
        lf::Debug::LogWarning("A barrier at column " + std::to_string(x) + ", row " + std::to_string(y) +
                              " reaches past the board and is left out");
        return;
    }
    const std::string pattern = "Obs_" + std::to_string(point.sub) + "_{0}";
    CreatBarrier(point.MapThree, point.sub, cell, points, BarrierSprite(pattern, point.MapThree));
}

// Picks the cave's picture by theme number and by facing, which is the cell's sub kind (2, 4, 6 or
// 8). A branch sets only what it needs: other position, rotation and flip values stay as the
// renderer had them, and a theme or facing without a rule changes nothing.
void StageManager::DecorateEntry(lf::SpriteRenderer* entry, const std::string& theme, const MapPoint& point) {
    if (!entry) return;
    const int number = ThemeNumber(theme);
    const int facing = point.sub;
    lf::Transform& t = entry->GetTransform();
    auto show = [&](const char* name) { entry->SetSprite(ABOperation::Load<lf::Sprite>(name, theme)); };
    auto at = [&](float a, float b) { t.SetLocalPosition({a, b, 0}); };
    auto rotate = [&](float degrees) { t.SetLocalEulerAngles({0, 0, degrees}); };
    const bool three = point.MapThree != 0;
    // Themes 1 to 4 turn and mirror shared pictures, and a nonzero MapThree selects the other
    // variant. Facings 4 and 6 mirror in opposite cases: facing 4 with MapThree 1 shows "Entry2"
    // at (1, 0) flipped, while facing 6 flips "Entry" when MapThree is 0.
    if (number >= 1 && number <= 4) {
        if (facing == 2) {
            show("Entry");
            rotate(90);
            entry->SetFlipY(three);
        } else if (facing == 4) {
            show(three ? "Entry2" : "Entry");
            at(1, 0);
            if (three) entry->SetFlipX(true);
        } else if (facing == 6) {
            show(three ? "Entry2" : "Entry");
            at(-1, 0);
            if (!three) entry->SetFlipX(true);
        } else if (facing == 8) {
            show("Entry");
            rotate(270);
            at(0, -1);
            entry->SetFlipY(!three);
        }
        return;
    }
    // One row describes a range of themes, both ends included. The downMoves flag is separate from
    // downY so that a row can leave the position alone instead of setting it to 0.
    struct Row {
        int from, to;
        bool down;    // facing 2 shows "EntryDown"
        float downY;  // its position, when it moves
        bool downMoves;
        float horX, horY;  // facing 4 at (horX, horY) mirrored, facing 6 at (-horX, horY)
        bool up;           // facing 8 shows "EntryUp"
        float upY;         // at (0, upY)
        int upOrder;       // its sorting order, 0 to keep
    };
    // Theme 18 falls in the last row: facing 4 sits at (0.35, -0.1) mirrored, facing 6 at (-0.35,
    // -0.1) unmirrored, and facing 8 at (0, -0.35) with sorting order 25. Themes 9 to 12 have
    // neither an up nor a down picture, so facings 2 and 8 leave the entry untouched.
    static constexpr Row rows[] = {
        {5, 8, true, 0, false, 0.5f, 0, true, -1, 25},
        {9, 12, false, 0, false, 0.25f, 0.5f, false, 0, 0},
        {13, 16, true, 0, false, 0.75f, 0, true, -0.75f, 0},
        {17, 20, true, 0.35f, true, 0.35f, -0.1f, true, -0.35f, 25},
    };
    for (const Row& row : rows) {
        // The ranges do not overlap, and the first match returns, so the order of the rows does
        // not matter. Keep it so when adding a theme range.
        if (number < row.from || number > row.to) continue;
        if (facing == 2 && row.down) {
            show("EntryDown");
            if (row.downMoves) at(0, row.downY);
        } else if (facing == 4) {
            show("EntryHor");
            at(row.horX, row.horY);
            entry->SetFlipX(true);
        } else if (facing == 6) {
            show("EntryHor");
            at(-row.horX, row.horY);
        } else if (facing == 8 && row.up) {
            show("EntryUp");
            at(0, row.upY);
            if (row.upOrder) entry->SetSortingOrder(row.upOrder);
        }
        return;
    }
}

std::shared_ptr<const lf::Tile> StageManager::RoadCellTile(int sub) {
    // The road's start, its end (the base) and every other road cell.
    const char* name = sub == 1 ? "Start" : sub == 2 ? "Base" : "Road";
    // The atlas name is part of the key, so a tile made with one theme's atlas is not reused for
    // an atlas of another name, or for the case without an atlas.
    const std::string key = std::string("road/") + (ThemeAtlas ? ThemeAtlas->Name() + "/" : "") + name;
    if (auto it = tiles_.find(key); it != tiles_.end()) return it->second;
    auto tile = std::make_shared<lf::Tile>();
    tile->name = name;
    // The theme's picture of the cell when its atlas has one; else the cell is drawn as a named shape.
    if (ThemeAtlas) tile->sprite = ThemeAtlas->GetSprite(name);
    tiles_[key] = tile;
    return tile;
}

// ---- Seats, towers, teleports ----

void StageManager::RegisterSeat(lf::Vector3Int point, bool set) {
    // Keeps the drawn seat and the tower manager's record in step, so seats should be added and
    // removed through here rather than on either side alone. The manager is told even when there
    // is no seat tilemap to draw on.
    if (set) {
        if (mapSeat) mapSeat->SetTile(point, TileOf("ABAtlas/Tiles", "line"));
        steps.TowerManagerRegisterSeat(point, true);
    } else {
        if (mapSeat) mapSeat->SetTile(point, nullptr);
        steps.TowerManagerRegisterSeat(point, false);
    }
}

void StageManager::CreatSeatWhenBarrierBreak(lf::Vector3Int cell) {
    // The barrier's tile goes first, so the freed cell does not show the old obstacle along with
    // the new seat.
    if (map) map->SetTile(cell, nullptr);
    RegisterSeat(cell, true);
}

void StageManager::CreatTowerWhatever(const std::string& targetID, lf::Vector3Int cell, int lv) {
    steps.TowerManagerBuildTower(targetID, cell, lv);
}

void StageManager::CreatTowerWhatever(int targetI, lf::Vector3Int cell, int lv) {
    // Tower ids are "T" plus the number, so 12 becomes "T12"; the string overload does the
    // building.
    CreatTowerWhatever("T" + std::to_string(targetI), cell, lv);
}

void StageManager::CreateTP(int sub, lf::Vector3Int position, std::shared_ptr<const lf::Sprite> sp) {
    // The template is loaded on first use and kept for later teleports. Without it or the pool no
    // teleport is placed. CreateMap sets barrierParent before its loop because the teleports are
    // parented to it too.
    if (!tpPrefab_) tpPrefab_ = lf::AssetStore::LoadTemplate<lf::GameObject>("ABPrefab/Common/General", "TP");
    PoolManager* pool = PoolManager::Instance();
    if (!tpPrefab_ || !pool) return;
    lf::GameObject* tp = pool->Get(tpPrefab_.Get(), barrierParent.Get(), sub == 4 ? "In" : "Out", false);
    tp->GetTransform().SetPosition(CellWorld(position));
    if (auto* renderer = tp->GetComponentInChildren<lf::SpriteRenderer>(true))
        renderer->SetSprite(std::move(sp));
}

// ---- The hero ----

lf::Ref<lf::GameObject> StageManager::GetHeroPrefab(HeroClass useClass) {
    // The template has the same name for all hero classes; the class decides only which bundle it
    // comes from.
    return lf::AssetStore::LoadTemplate<lf::GameObject>(ConfigComponent::HeroBundle(useClass), "HeroPrefab");
}

// Expects the point and cell that CreateMap filled in. The cell is the top left of the hero's two
// by two block, so cell (0, 2) puts the hero at (0.5, 1.5). When the pool or the template is
// missing it returns before anything is created, leaving currHero as it was.
void StageManager::CreatHero(const MapPoint& point, lf::Vector3Int cell, HeroClass useClass, int skinID,
                             bool disableHeroSkill, std::vector<std::string>& useTowerList) {
    (void)skinID;
    PoolManager* pool = PoolManager::Instance();
    lf::Ref<lf::GameObject> prefab = GetHeroPrefab(useClass);
    if (!pool || !prefab) {
        lf::Debug::LogError("The hero template of " + ConfigComponent::HeroBundle(useClass) + " is missing");
        return;
    }
    // The hero under "HeroParent".
    lf::Transform* parent = nullptr;
    if (lf::GameObject* heroParent = lf::GameObject::Find(BattleScene::kHeroParent))
        parent = &heroParent->GetTransform();
    lf::GameObject* hero = pool->Get(prefab.Get(), parent, "", false);
    // May be null when the template carries no Hero component, hence the check before the puppet
    // is set.
    currHero = hero->GetComponent<Hero>();
    // The current skin's figure under it.
    lf::SkeletonAnimation* skeleton = nullptr;
    if (lf::GameObject* skin = steps.GetHeroSkinObj()) {
        lf::GameObject* figure = pool->Get(skin, &hero->GetTransform(), "", false);
        skeleton = figure->GetComponentInChildren<lf::SkeletonAnimation>(true);
    } else {
        // Without its skin's model the hero stands as a shape named after it.
        lf::GameObject* figure = lf::GameObject::Create("HeroFigure", &hero->GetTransform());
        // On this path skeleton stays null, so the puppet link and the mirroring below are
        // skipped. The sprite has a name and size but no texture.
        auto sprite = std::make_shared<lf::Sprite>();
        sprite->name = ConfigComponent::HeroClassName(useClass);
        sprite->size = {150, 150};
        auto* renderer = figure->AddComponent<lf::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(kOrderHeroFigure);
    }
    if (currHero && skeleton) currHero->puppet = skeleton;
    // At the centre of its four cells.
    hero->GetTransform().SetPosition({cell.x + 0.5f, cell.y - 0.5f, 0});
    // Facing left on a cell of sub kind 1.
    const bool left = point.sub == 1;
    if (left && skeleton) {
        skeleton->SetFlipX(true);
        skeleton->Initialize(true);
    }
    // Comes last, when the hero is placed and its puppet linked. The sign of the third argument
    // carries the facing: -4 for left, 4 otherwise.
    steps.HeroInit(hero, cell, left ? -4 : 4, disableHeroSkill, 0, useTowerList);
}

// ---- Seat-tile fades ----

void StageManager::SetSeatAlphaLoop() {
    // The running fade is stopped first, because two tweens on the same tilemap would fight over
    // its alpha.
    mapSeatTweener.Kill();
    if (!mapSeat) return;
    mapSeat->SetColor({1, 1, 1, 0.8f});
    // The alpha swings from the 0.8 set above down to 0.3 in one second and back in the next,
    // until the tween is killed. DisplayMapSeat uses the same handle, so either method ends the
    // other's fade.
    mapSeatTweener = lf::Tweens::FadeTo(mapSeat.Get(), 0.3f, 1)
                         .SetLoops(-1, lf::LoopType::Yoyo)
                         .SetEase(lf::Ease::InOutSine)
                         .SetUpdate(true);
}

// The delay before the fade is durantion, and changeDuration is the length of the fade itself. Any
// running fade stops at once, not after the delay, so the seats hold their alpha while this waits.
lf::Routine StageManager::DisplayMapSeat(float endvalue, float durantion, float changeDuration,
                                         float beginValue) {
    mapSeatTweener.Kill();
    // A beginValue of -1 means "start from the current alpha"; any other value is applied
    // immediately, before the wait.
    if (mapSeat && beginValue != -1) mapSeat->SetColor({1, 1, 1, beginValue});
    co_await lf::WaitForSeconds{durantion};
    // Checked again because the tilemap may be gone by the time the wait ends.
    if (mapSeat) mapSeatTweener = lf::Tweens::FadeTo(mapSeat.Get(), endvalue, changeDuration).SetUpdate(true);
}

lf::Routine StageManager::FixBug() {
    // Shifts the seat collider by one unit for a frame and puts it back. The collider is held
    // through a Ref because it may be destroyed between the frames. The offset always ends at (0,
    // 0), whatever it was before, so a collider that needs another offset cannot go through here.
    lf::TilemapCollider2D* collider = mapSeat ? mapSeat->GetComponent<lf::TilemapCollider2D>() : nullptr;
    lf::Ref<lf::TilemapCollider2D> ref = collider;
    co_await lf::NextFrame{};
    if (ref) ref->SetOffset({1, 1});
    co_await lf::NextFrame{};
    if (ref) ref->SetOffset({0, 0});
}
