#include "units/enemy_skills/EnemySkill1003.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "foundation/audio/AudioController.h"
#include "units/enemies/Enemy.h"

EnemySkill1003::Values EnemySkill1003::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.sklValueList = r.List<float>("sklValueList", kNeed);
    v.sklRadius = r.Float("sklRadius", v.sklRadius, kNeed);
    return v;
}

int EnemySkill1003::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(sklValueList.size()));
    return n;
}

void EnemySkill1003::HoldSkill(Enemy* caster) {
    EnemySkillBehaviour::HoldSkill(caster);
    AudioController::Instance()->SoundPlay(AudioName::ES1003_frontswing);
}

void EnemySkill1003::CastSkill(Enemy* caster, int level) {
    if (!caster) return;
    CreateCastEff(caster);
    AudioController::Instance()->SoundPlay(AudioName::ES1003_cast);
    const Values& v = KindValues<Values>();
    // The caster's own level, not its kind's.
    const float value = LevelEntry(v.sklValueList, level, "sklValueList");
    for (Enemy* other : EnemiesInRadius(caster, v.sklRadius)) {
        if (other->IsDead()) continue;
        other->TakeDamage(-value, nullptr, false);
        CreateTakeEff(other);
    }
}
