#include "units/enemy_skills/EnemySkill1001.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

EnemySkill1001::Values EnemySkill1001::Values::Read(const lf::JsonReader& r) {
    Values v;
    EnemySkill::ReadInto(r, v);
    v.offest = r.Float("offest", v.offest, lf::JsonReader::Need::Required);
    // The split only fires from the death hook: any other type is taken as a Trigger.
    if (v.type != SkillType::Trigger) {
        v.type = SkillType::Trigger;
        const std::string& location = r.AssetName();
        lf::Debug::LogError("错误Tpye : " + location.substr(location.find_last_of('/') + 1));
    }
    return v;
}

float EnemySkill1001::Offest() const {
    return KindValues<Values>().offest;
}

void EnemySkill1001::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    CreateCountDict.try_emplace(KindOf(*unit), level);
    // Once per unit, also when a hatched egg takes its skills again.
    const GameEvent<Enemy*>::Listener hook(this, &EnemySkill1001::WhenDead);
    unit->OndDead -= hook;
    unit->OndDead += hook;
}

void EnemySkill1001::ResetValue() {
    CreateCountDict.clear();
}

void EnemySkill1001::WhenDead(Enemy* unit) {
    if (!unit) return;
    // The cast effect at the dead unit.
    CreateCastEff(unit);
    const auto count = CreateCountDict.find(KindOf(*unit));
    const int n = count == CreateCountDict.end() ? 0 : count->second;
    if (n <= 0) return;
    EnemyManager* spawner = EnemyManager::Instance();
    if (!spawner) return;
    // +1, -1, +2, -2 steps along the walking axis; only the first waits, with the effect.
    int roadIndex = 0;
    const std::vector<Enemy::Point> path = unit->GetCurrPathInfo(roadIndex);
    const lf::Vector3 at = unit->GetTransform().Position();
    const bool horizontal = unit->CurrFace == EnemyFace::Right || unit->CurrFace == EnemyFace::Left;
    for (int i = 0; i < n; ++i) {
        const float offset = Offest() * static_cast<float>(i / 2 + 1) * (i % 2 == 0 ? 1.0f : -1.0f);
        lf::Vector3 place = at;
        if (horizontal)
            place.x += offset;
        else
            place.y += offset;
        spawner->CreateForDerive(unit->useConfig.deriveInstanceID, unit->CurrFace, place, path, roadIndex,
                                 i == 0, 1);
    }
}
