/*
 * Leaves a treasure barrier near an enemy that died. Init keeps one level per kind and hooks the
 * death event; WhenDead turns the hit position into a cell, prepares the barrier from that level
 * and walks kSearch for a free seat. A death places one barrier at most, and none when no seat
 * fits or a manager is absent.
 */
#include "units/enemy_skills/EnemySkill1009.h"

#include <cmath>

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "engine/json/JsonReader.h"
#include "foundation/records/MapPoint.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"

EnemySkill1009::Values EnemySkill1009::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.EnergyGradeList = r.List<int>("EnergyGradeList", kNeed);
    v.HPGradeList = r.List<int>("HPGradeList", kNeed);
    return v;
}

// The shortest source sets the limit: 5 shared levels, 4 energy entries and 3 HP entries give 3.
int EnemySkill1009::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(EnergyGradeList.size()));
    n = std::min(n, static_cast<int>(HPGradeList.size()));
    return n;
}

void EnemySkill1009::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    sklLvDict.try_emplace(KindOf(*unit), level);
    const GameEvent<Enemy*>::Listener hook(this, &EnemySkill1009::WhenDead);
    unit->OndDead -= hook;
    unit->OndDead += hook;
}

void EnemySkill1009::ResetValue() {
    sklLvDict.clear();
}

// For example (2.5, 3.5) gives cell (2, 4), and (-0.5, 1.2) gives (0, 1).
lf::Vector3Int EnemySkill1009::CellOf(lf::Vector3 position) {
    // The default rounding mode takes a half to the even neighbour.
    return {static_cast<int>(std::nearbyint(position.x)), static_cast<int>(std::nearbyint(position.y)), 0};
}

void EnemySkill1009::WhenDead(Enemy* unit) {
    if (!unit) return;
    // The cast effect at the dead unit.
    CreateCastEff(unit);
    const auto level = sklLvDict.find(KindOf(*unit));
    if (level == sklLvDict.end()) return;
    const lf::Vector3Int cell = CellOf(unit->GetHitPosition());
    // A barrier of the skill level's energy and health.
    const Values& v = KindValues<Values>();
    const MapPoint point(MapMain::Barrier, 0, 0,
                         LevelEntry(v.EnergyGradeList, level->second, "EnergyGradeList"),
                         LevelEntry(v.HPGradeList, level->second, "HPGradeList"));
    // The first seat that holds no tower.
    TowerManager* roster = TowerManager::Instance();
    StageManager* stage = StageManager::Instance();
    if (!roster || !stage) return;
    for (const lf::Vector3Int& offset : kSearch) {
        // From cell (4, 2) the first four seats tried are (4, 3), (5, 2), (4, 1) and (3, 2).
        const lf::Vector3Int seat{cell.x + offset.x, cell.y + offset.y, 0};
        Tower* tower = nullptr;
        // A seat fits only if the lookup succeeds and leaves the tower null; a failed lookup or a
        // tower found there moves the search on.
        if (roster->GetTowerFormSeat(seat, tower) && !tower) {
            stage->CreatBarrierTreasure(seat, point);
            // Without this return each further free seat would get a barrier too.
            return;
        }
    }
}
