/*
 * Freezes the towers around an enemy when it dies. Init builds one Freeze buff per kind and hooks
 * WhenDead to the unit's death event; WhenDead gathers the towers inside a circle and gives them
 * that same shared buff. After ResetValue a death still shows its cast effect but freezes nothing.
 */
#include "units/enemy_skills/EnemySkill1006.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"
#include "units/enemies/Enemy.h"

EnemySkill1006::Values EnemySkill1006::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.FreezeDurationList = r.List<int>("FreezeDurationList", kNeed);
    v.sklRadius = r.Float("sklRadius", v.sklRadius, kNeed);
    return v;
}

// The shared count is capped by the duration list: 5 shared levels with 3 durations leave 3.
int EnemySkill1006::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(FreezeDurationList.size()));
    return n;
}

void EnemySkill1006::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    const std::string& kind = KindOf(*unit);
    if (!buffDict.count(kind)) {
        auto buff = std::make_shared<TowerBuffInstance>();
        buff->buffType = TowerBuffType::Freeze;
        buff->buffDuration = static_cast<float>(
            LevelEntry(KindValues<Values>().FreezeDurationList, level, "FreezeDurationList"));
        buffDict[kind] = std::move(buff);
    }
    const GameEvent<Enemy*>::Listener hook(this, &EnemySkill1006::WhenDead);
    // Taking the listener off first keeps a repeated Init from running WhenDead twice for one
    // death.
    unit->OndDead -= hook;
    unit->OndDead += hook;
}

void EnemySkill1006::ResetValue() {
    buffDict.clear();
}

void EnemySkill1006::WhenDead(Enemy* unit) {
    if (!unit) return;
    CreateCastEff(unit);
    const auto found = buffDict.find(KindOf(*unit));
    if (found == buffDict.end()) return;
    const lf::Vector3 at = unit->GetHitPosition();
    const uint32_t mask = lf::LayerMask::GetMask({"Tower"});
    std::vector<Tower*> towers;
    // With no direction and no distance the circle stays in place, so it reports what overlaps it
    // at the hit position.
    for (const lf::RaycastHit2D& hit :
         lf::Physics2D::CircleCastAll({at.x, at.y}, KindValues<Values>().sklRadius, {0, 0}, 0, mask)) {
        if (!hit.collider) continue;
        Tower* tower = hit.collider->GetGameObject().GetComponent<Tower>();
        // A tower with several colliders can be reported several times; the search lists it once,
        // so it takes the buff once.
        if (tower && std::find(towers.begin(), towers.end(), tower) == towers.end()) towers.push_back(tower);
    }
    for (Tower* tower : towers)
        tower->TakeBuff(found->second, true);
}
