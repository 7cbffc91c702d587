// StageManager: the barriers of the board: creation from the map and during the battle, the draw of the
// hidden towers, breaking, the all-cleared banner and damage to every barrier.
#include "battle/stage/StageManager.h"

#include <utility>

#include "battle/board/Barrier.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/text/TextFormat.h"
#include "foundation/audio/AudioController.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"

namespace {

constexpr const char* kBarrierBundle = "ABPrefab/Barrier/Common";

// Fills with zeros on the left up to `width`: 7 at width 4 gives "0007". A text already that long
// is kept whole, so 12345 at width 4 stays "12345".
std::string PadLeft(int value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace

// ---- Pictures and templates ----

std::shared_ptr<const lf::Tile> StageManager::BarrierTile(const std::string& pattern, int three) {
    // The hundreds of `three` choose the chapter bundle and the whole number goes into the
    // pattern: 304 reads from "ABMap/Chapter03" with "0304" filled in.
    return TileOf("ABMap/Chapter" + PadLeft(three / 100, 2),
                  lf::TextFormat::Format(pattern, PadLeft(three, 4)));
}

// Follows the same bundle and name rule as BarrierTile, but asks the asset store directly instead
// of going through TileOf.
std::shared_ptr<const lf::Sprite> StageManager::BarrierSprite(const std::string& pattern, int three) const {
    return lf::AssetStore::Load<lf::Sprite>("ABMap/Chapter" + PadLeft(three / 100, 2),
                                            lf::TextFormat::Format(pattern, PadLeft(three, 4)));
}

lf::Ref<lf::GameObject> StageManager::GetBarrierPrefab(int sub) {
    // Each template is loaded at its first use and kept in its member. A load that gives nothing
    // leaves the slot empty, so the next call tries again.
    auto load = [](lf::Ref<lf::GameObject>& slot, const char* name) {
        if (!slot) slot = lf::AssetStore::LoadTemplate<lf::GameObject>(kBarrierBundle, name);
        return slot;
    };
    switch (sub) {
        case 4:
            return load(barrierQuaPrefab, "BarrierQuadrate");
        case 3:
            return load(barrierVerPrefab, "BarrierVertical");
        case 2:
            return load(barrierHorPrefab, "BarrierHorizontal");
        // Any sub kind other than 2, 3 and 4 gets the single-cell template, including the 1 that
        // CreatBarrierSpecial passes.
        default:
            return load(barrierSglePrefab, "BarrierOri");
    }
}

// ---- Creation ----

float StageManager::BarrierHitPoints(const MapPoint& point) {
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int level = point.MapFive;
    // Levels count from 1: with ten entries, level 10 reads index 9, while levels 0 and 11 give 1
    // HP. The entry itself only decides whether the level is valid; the HP comes from
    // GetUseBarrierHpValue, which a mode can override.
    if (!g || level < 1 || level > static_cast<int>(g->BarrierHpList.size())) return 1;
    if (g->BarrierHpList[static_cast<size_t>(level - 1)] <= 0) return 1;
    return GetUseBarrierHpValue(level);
}

// Returns a barrier that is placed but not yet initialised or listed; the caller does both. Null
// means there is no pool, no template or no Barrier component, and callers must then leave
// barrierList alone.
Barrier* StageManager::TakeBarrierObject(int sub, lf::Vector3Int cell) {
    PoolManager* pool = PoolManager::Instance();
    lf::Ref<lf::GameObject> prefab = GetBarrierPrefab(sub);
    if (!pool || !prefab) {
        lf::Debug::LogError("The barrier template of sub kind " + std::to_string(sub) + " is missing");
        return nullptr;
    }
    lf::GameObject* go = pool->Get(prefab.Get(), barrierParent.Get(), "", false);
    // The name is the list's size at this moment, so it can repeat once barriers have been
    // removed. Do not use it as a key.
    go->SetName(std::to_string(barrierList.size()));
    go->GetTransform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    Barrier* barrier = go->GetComponent<Barrier>();
    if (!barrier)
        lf::Debug::LogError("The barrier template of sub kind " + std::to_string(sub) + " has no Barrier");
    return barrier;
}

Barrier::SingleBreak StageManager::SingleBreakAction() {
    // The callback holds a Ref, tested at the moment of the break, so a barrier that reports
    // without a live controller does nothing.
    return [self = lf::Ref<StageManager>(this)](Barrier* barr, const MapPoint& point, BarrierKind kind,
                                                lf::Vector3Int cell) {
        if (self) self->OnBarrierBreakSingle(barr, point, kind, cell);
    };
}

void StageManager::CreatBarrier(int pointThree, int sub, lf::Vector3Int cell, const MapPoint& point) {
    Barrier* barrier = TakeBarrierObject(sub, cell);
    if (!barrier) return;
    barrier->Init(pointThree, sub, cell, SingleBreakAction(), point, BarrierHitPoints(point));
    barrierList.emplace_back(barrier);
}

void StageManager::CreatBarrier(int pointThree, int sub, lf::Vector3Int cell,
                                const std::vector<MapPoint>& points, std::shared_ptr<const lf::Sprite> sp) {
    Barrier* barrier = TakeBarrierObject(sub, cell);
    if (!barrier || points.empty()) return;
    // One HP value serves the whole barrier and comes from the first covered cell; the HP levels
    // of the other cells are not read.
    barrier->Init(
        pointThree, sub, cell,
        [self = lf::Ref<StageManager>(this)](Barrier* barr, const std::vector<MapPoint>& covered,
                                             BarrierKind kind, lf::Vector3Int anchor) {
            if (self) self->OnBarrierBreak(barr, covered, kind, anchor);
        },
        points, BarrierHitPoints(points.front()));
    if (auto* renderer = barrier->GetGameObject().GetComponentInChildren<lf::SpriteRenderer>(true))
        renderer->SetSprite(std::move(sp));
    barrierList.emplace_back(barrier);
}

// Puts a single-cell barrier on a cell that may already be a seat, so the seat's tile and its
// registration are both taken away. The cell is opened again through OnBarrierBreakSingle. The
// returned pointer is null when no barrier could be taken.
lf::GameObject* StageManager::CreatBarrierSpecial(lf::Vector3Int cell, const MapPoint& point) {
    Barrier* barrier = TakeBarrierObject(1, cell);
    if (!barrier) return nullptr;
    barrier->Init(0, 1, cell, SingleBreakAction(), point, BarrierHitPoints(point));
    barrierList.emplace_back(barrier);
    if (mapSeat) mapSeat->SetTile(cell, nullptr);
    steps.TowerManagerUnRegisterSeat(cell);
    return &barrier->GetGameObject();
}

void StageManager::CreatBarrierTreasure(lf::Vector3Int cell, const MapPoint& point) {
    if (map) map->SetTile(cell, TileOf("ABMap/Chapter00", "Obs_1_0001"));
    lf::Debug::Log("此处应有TileTreasure");
    CreatBarrierSpecial(cell, point);
}

// ---- Hidden towers ----

void StageManager::RandomTowerInBarrier() {
    // The draw counts down a copy, because the stage configuration is shared. Without a
    // configuration the list is empty and no cell is marked.
    std::vector<int> remaining = currConfig ? currConfig->towerPoolCountList : std::vector<int>();
    struct Candidate {
        lf::Ref<Barrier> barrier;
        size_t index;  // in the barrier's cells; the single cell is 0
    };
    // Barrier by barrier, cell by cell.
    std::vector<Candidate> candidates;
    // Only barriers already in barrierList take part, so the board's barriers have to be created
    // before the draw.
    for (const lf::Ref<Barrier>& barrier : barrierList) {
        if (!barrier) continue;
        if (barrier->kind == BarrierKind::Single) {
            candidates.push_back({barrier, 0});
        } else {
            for (size_t i = 0; i < barrier->awardPoints.size(); ++i)
                candidates.push_back({barrier, i});
        }
    }
    while (!candidates.empty()) {
        // The upper bound must be exclusive, or the pick could fall one past the end. The
        // candidate is removed before it is checked, so the loop ends after one turn per candidate
        // even when pools are left unfilled.
        const size_t pick = static_cast<size_t>(lf::Random::Range(0, static_cast<int>(candidates.size())));
        const Candidate c = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (!c.barrier) continue;
        // A reference, so that the flag below lands on the barrier's own cell data and not on a
        // copy.
        MapPoint& point =
            c.barrier->kind == BarrierKind::Single ? c.barrier->awardPoint : c.barrier->awardPoints[c.index];
        // Pool indices count from 1, and 0 means no pool. With counts {2, 1} and three cells of
        // pool 1, the first two drawn get a tower and the third is passed over.
        const int p = point.towerPoolIndex - 1;
        if (p < 0 || p >= static_cast<int>(remaining.size()) || remaining[static_cast<size_t>(p)] <= 0)
            continue;
        point.hasTowerAward = true;
        --remaining[static_cast<size_t>(p)];
        MarkMapCell(*c.barrier, c.index);
    }
}

void StageManager::MarkMapCell(const Barrier& barrier, size_t index) {
    // The battle's copy of the map shows the draw too; the stage's shared asset never does.
    lf::Vector3Int cell = barrier.anchor;
    // Turns the index into an offset from the anchor, in the same cell order that OnBarrierBreak
    // opens. For a Quadrate at (4, 7), index 3 is one right and one down: (5, 6).
    switch (barrier.kind) {
        case BarrierKind::Horizontal:
            cell.x += static_cast<int>(index);
            break;
        case BarrierKind::Vertical:
            cell.y -= static_cast<int>(index);
            break;
        case BarrierKind::Quadrate:
            cell.x += static_cast<int>(index % 2);
            cell.y -= static_cast<int>(index / 2);
            break;
        default:
            break;
    }
    // Map rows grow as the cell's y falls, hence the reversed subtraction. With an origin of (0,
    // 9), cell (5, 6) is column 5, row 3. Cells outside the map are ignored.
    const int x = cell.x - Global::originInt[0];
    const int y = Global::originInt[1] - cell.y;
    if (x >= 0 && y >= 0 && x < MapConfig::kCols && y < MapConfig::kRows)
        currMap.Cell(x, y).hasTowerAward = true;
}

// ---- Breaking ----

void StageManager::RemoveBarrier(Barrier* barr) {
    // Empty references go out together with the broken barrier, so they cannot keep
    // CheckAllBarrierBreak from finding the list empty.
    std::erase_if(barrierList, [barr](const lf::Ref<Barrier>& b) { return !b || b.Get() == barr; });
}

void StageManager::OpenBrokenCell(lf::Vector3Int cell, const MapPoint& point) {
    CreatSeatWhenBarrierBreak(cell);
    if (point.hasTowerAward) CreatTowerWhatever(point.towerID, cell, point.towerLv);
}

void StageManager::OnBarrierBreakSingle(Barrier* barr, const MapPoint& point, BarrierKind kind,
                                        lf::Vector3Int cell) {
    (void)kind;
    // The barrier leaves the list first, since CheckAllBarrierBreak tests for an empty list. The
    // global action comes last, when the cell is already open and AllBarrierClear is up to date.
    RemoveBarrier(barr);
    OpenBrokenCell(cell, point);
    CheckAllBarrierBreak();
    Global::ActionOnBarrkerBreake(barr);
}

void StageManager::OnBarrierBreak(Barrier* barr, const std::vector<MapPoint>& points, BarrierKind kind,
                                  lf::Vector3Int cell) {
    RemoveBarrier(barr);
    auto open = [&](size_t i, int dx, int dy) {
        // A cell without an entry in `points` is skipped, so a short list opens only the cells it
        // describes.
        if (i < points.size()) OpenBrokenCell({cell.x + dx, cell.y + dy, 0}, points[i]);
    };
    switch (kind) {
        case BarrierKind::Horizontal:
            open(0, 0, 0);
            open(1, 1, 0);
            break;
        case BarrierKind::Vertical:
            open(0, 0, 0);
            open(1, 0, -1);
            break;
        // Reading order from the anchor: top left, top right, bottom left, bottom right. Keep it
        // in step with MarkMapCell, or the towers drawn and the cells marked would no longer
        // match.
        case BarrierKind::Quadrate:
            open(0, 0, 0);
            open(1, 1, 0);
            open(2, 0, -1);
            open(3, 1, -1);
            break;
        default:
            break;
    }
    CheckAllBarrierBreak();
    Global::ActionOnBarrkerBreake(barr);
}

void StageManager::CheckAllBarrierBreak() {
    // The flag keeps the banner and the sound to one time, even if barriers are added and cleared
    // again while it is set.
    if (AllBarrierClear || !barrierList.empty()) return;
    AllBarrierClear = true;
    steps.OpenBarrierAllClear();
    AudioController::Instance()->SoundPlay(AudioName::Battle_AllClear);
}

void StageManager::SendDamageToAllBarrier(float damage, KillAction beKillAc) {
    if (barrierList.empty()) return;
    // Works on a copy because a barrier that breaks under the damage removes itself from
    // barrierList through the break handlers, which would upset a loop over that list.
    tempList = barrierList;
    for (const lf::Ref<Barrier>& barrier : tempList)
        if (barrier && !barrier->IsDead()) barrier->TakeDamage(damage, beKillAc, false);
    tempList.clear();
}
