/*
 * Calls in derived units when an enemy dies. Init keeps a count per kind and hooks the death
 * event; WhenDead collects the dead unit's place on its path and leaves the timed spawning to
 * EnemyManager.
 */
#include "units/enemy_skills/EnemySkill1011.h"

#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

EnemySkill1011::Values EnemySkill1011::Values::Read(const lf::JsonReader& r) {
    Values v;
    EnemySkill::ReadInto(r, v);
    v.interval = r.Float("interval", v.interval, lf::JsonReader::Need::Required);
    return v;
}

void EnemySkill1011::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    // The level serves directly as the count: a first unit of level 3 means 3 units per death for
    // its kind.
    CreateCountDict.try_emplace(KindOf(*unit), level);
    const GameEvent<Enemy*>::Listener hook(this, &EnemySkill1011::WhenDead);
    unit->OndDead -= hook;
    unit->OndDead += hook;
}

void EnemySkill1011::ResetValue() {
    CreateCountDict.clear();
}

void EnemySkill1011::WhenDead(Enemy* unit) {
    if (!unit) return;
    CreateCastEff(unit);
    const auto count = CreateCountDict.find(KindOf(*unit));
    EnemyManager* spawner = EnemyManager::Instance();
    if (count == CreateCountDict.end() || count->second <= 0 || !spawner) return;
    int roadIndex = 0;
    // This call fills roadIndex, so it has to come before the spawn call that passes it on.
    const std::vector<Enemy::Point> path = unit->GetCurrPathInfo(roadIndex);
    spawner->CreateForDerives(unit->useConfig.deriveInstanceID, unit->CurrFace,
                              unit->GetTransform().Position(), path, roadIndex, true, 1, count->second,
                              KindValues<Values>().interval);
}
