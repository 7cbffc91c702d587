/*
 * Runs the hold and the cast shared by area skills, leaving to Act what a target receives.
 */
#include "units/enemy_skills/EnemySkillAreaCast.h"

#include "foundation/audio/AudioController.h"
#include "units/enemies/Enemy.h"

void EnemySkillAreaCast::HoldSkill(Enemy* caster) {
    EnemySkillBehaviour::HoldSkill(caster);
    AudioController::Instance()->SoundPlay(holdSound_);
}

void EnemySkillAreaCast::CastSkill(Enemy* caster, int level) {
    if (!caster) return;
    CreateCastEff(caster);
    AudioController::Instance()->SoundPlay(castSound_);
    const EnemySkillAreaValues& v = KindValues<EnemySkillAreaValues>();
    // The caster's own level, not its kind's.
    const float value = LevelEntry(v.sklValueList, level, "sklValueList");
    for (Enemy* other : EnemiesInRadius(caster, v.sklRadius)) {
        if (other->IsDead()) continue;
        Act(*other, value);
        CreateTakeEff(other);
    }
}
