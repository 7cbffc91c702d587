/*
 * Speeds up the living enemies around a caster with a buff prepared in advance. Init builds one
 * MoveSpeedUp buff per kind, and CastSkill hands that same object to each target, so Init has to
 * run for a kind before its casts can give anything. Without a stored buff, as after ResetValue, a
 * cast only shows its effect and plays its sound.
 */
#include "units/enemy_skills/EnemySkill1002.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "units/enemies/Enemy.h"

EnemySkill1002::Values EnemySkill1002::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.sklValueList = r.List<float>("sklValueList", kNeed);
    v.sklDurationList = r.List<float>("sklDurationList", kNeed);
    v.sklRadius = r.Float("sklRadius", v.sklRadius, kNeed);
    return v;
}

// The shortest source decides: 5 shared levels, 4 values and 3 durations give 3, so no level
// counted here lacks an entry in either list.
int EnemySkill1002::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(sklValueList.size()));
    n = std::min(n, static_cast<int>(sklDurationList.size()));
    return n;
}

void EnemySkill1002::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    // A later unit of a known kind leaves here: after a first unit of level 1, one of level 3
    // still uses the level 1 buff.
    if (!unit || BuffInstanceDict.count(KindOf(*unit))) return;
    const Values& v = KindValues<Values>();
    auto buff = std::make_shared<EnemyBuffInstance>();
    buff->buffType = EnemyBuffType::MoveSpeedUp;
    buff->buffStrength = LevelEntry(v.sklValueList, level, "sklValueList");
    buff->buffDuration = LevelEntry(v.sklDurationList, level, "sklDurationList");
    BuffInstanceDict[KindOf(*unit)] = std::move(buff);
}

void EnemySkill1002::ResetValue() {
    BuffInstanceDict.clear();
}

void EnemySkill1002::HoldSkill(Enemy* caster) {
    EnemySkillBehaviour::HoldSkill(caster);
    AudioController::Instance()->SoundPlay(AudioName::ES1002_frontswing);
}

// The level passed in is ignored because the buff already carries the strength and duration picked
// in Init.
void EnemySkill1002::CastSkill(Enemy* caster, int /*level*/) {
    if (!caster) return;
    CreateCastEff(caster);
    AudioController::Instance()->SoundPlay(AudioName::ES1002_cast);
    const auto found = BuffInstanceDict.find(KindOf(*caster));
    if (found == BuffInstanceDict.end()) return;
    const std::shared_ptr<EnemyBuffInstance> buff = found->second;
    for (Enemy* other : EnemiesInRadius(caster, KindValues<Values>().sklRadius)) {
        if (other->IsDead()) continue;
        // The callback is what later hides the take effect created on the next line.
        other->TakeBuff(buff, TimeOutAction(this, &EnemySkill1002::WhenBuffTimeOut));
        CreateTakeEff(other);
    }
}

void EnemySkill1002::WhenBuffTimeOut(IUnit* unit, int /*kind*/, bool /*flag*/) {
    HideTakeEff(unit);
}
