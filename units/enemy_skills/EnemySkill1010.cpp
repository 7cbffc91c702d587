/*
 * Puts a turtle into its shell for a limited time. Init stores the kind's Dazed buff together with
 * its level; CastSkill sizes the shield by that level and hands over the buff with WhenTimeOut as
 * its callback. The shield gets no duration of its own here, so its removal hangs on that
 * callback.
 */
#include "units/enemy_skills/EnemySkill1010.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "units/enemies/EnemyTurtle.h"

EnemySkill1010::Values EnemySkill1010::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.sklValueList = r.List<float>("sklValueList", kNeed);
    v.sklDurationList = r.List<float>("sklDurationList", kNeed);
    return v;
}

int EnemySkill1010::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(sklValueList.size()));
    n = std::min(n, static_cast<int>(sklDurationList.size()));
    return n;
}

void EnemySkill1010::Init(Enemy* unit, int level) {
    // The cast gives null for a null unit too, so the dereference below needs no check of its own.
    if (!dynamic_cast<EnemyTurtle*>(unit)) return;
    EnemySkillBehaviour::Init(unit, level);
    const std::string& kind = KindOf(*unit);
    // Buff and level are written together, once per kind, so shield size and shell time come from
    // the same level whatever later units bring.
    if (BuffInstanceDict.count(kind)) return;
    auto buff = std::make_shared<EnemyBuffInstance>();
    buff->buffType = EnemyBuffType::Dazed;
    buff->dazedKind = 2;
    buff->buffDuration = LevelEntry(KindValues<Values>().sklDurationList, level, "sklDurationList");
    BuffInstanceDict[kind] = std::move(buff);
    sklLvDict[kind] = level;
}

void EnemySkill1010::ResetValue() {
    BuffInstanceDict.clear();
    sklLvDict.clear();
}

void EnemySkill1010::HoldSkill(Enemy* caster) {
    EnemySkillBehaviour::HoldSkill(caster);
    // The cast sound already plays in the hold; CastSkill itself plays none.
    if (caster) AudioController::Instance()->SoundPlay(AudioName::ES1010_cast, &caster->GetGameObject());
}

void EnemySkill1010::CastSkill(Enemy* caster, int /*level*/) {
    if (!dynamic_cast<EnemyTurtle*>(caster)) return;
    const std::string& kind = KindOf(*caster);
    const auto buff = BuffInstanceDict.find(kind);
    const auto level = sklLvDict.find(kind);
    if (buff == BuffInstanceDict.end() || level == sklLvDict.end()) return;
    CreateCastEff(caster);
    float hp = 0, full = 0, shield = 0;
    caster->GetHp(hp, full, shield);
    // The share is taken from full health, not from what is left: 0.25 of a full health of 200
    // gives 50 shield points, however hurt the turtle is.
    caster->TakeShield(LevelEntry(KindValues<Values>().sklValueList, level->second, "sklValueList") * full);
    caster->TakeBuff(buff->second, TimeOutAction(this, &EnemySkill1010::WhenTimeOut));
}

void EnemySkill1010::WhenTimeOut(IUnit* unit, int /*kind*/, bool /*flag*/) {
    // The callback brings an IUnit, which has to be narrowed to a turtle to reach its shield;
    // anything else is ignored.
    auto* turtle = dynamic_cast<EnemyTurtle*>(unit);
    if (!turtle) return;
    turtle->ClearShiled();
    AudioController::Instance()->SoundPlay(AudioName::ES1010_end, &turtle->GetGameObject());
}
