/*
 * Damages the enemies around a unit when it dies. Init stores the kind's level and hooks the death
 * event, and WhenDead picks the damage by that level. After ResetValue a death shows only its cast
 * effect.
 */
#include "units/enemy_skills/EnemySkill1008.h"

#include "units/enemies/Enemy.h"

EnemySkill1008::Values EnemySkill1008::Values::Read(const lf::JsonReader& r) {
    Values v;
    EnemySkillAreaValues::ReadInto(r, v);
    return v;
}

void EnemySkill1008::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    // An existing entry stays as it is: with a level 2 unit first and a level 4 unit later, the
    // kind remains at 2.
    sklLvDict.try_emplace(KindOf(*unit), level);
    const GameEvent<Enemy*>::Listener hook(this, &EnemySkill1008::WhenDead);
    unit->OndDead -= hook;
    unit->OndDead += hook;
}

void EnemySkill1008::ResetValue() {
    sklLvDict.clear();
}

void EnemySkill1008::WhenDead(Enemy* unit) {
    if (!unit) return;
    CreateCastEff(unit);
    const auto level = sklLvDict.find(KindOf(*unit));
    if (level == sklLvDict.end()) return;
    const Values& v = KindValues<Values>();
    const float damage = LevelEntry(v.sklValueList, level->second, "sklValueList");
    for (Enemy* other : EnemiesInRadius(unit, v.sklRadius)) {
        if (other->IsDead()) continue;
        other->TakeDamage(damage, nullptr, false);
        CreateTakeEff(other);
    }
}
