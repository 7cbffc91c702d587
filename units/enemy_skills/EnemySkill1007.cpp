/*
 * Loads the rebirth timings and lets only an EnemyReborner take the skill.
 */
#include "units/enemy_skills/EnemySkill1007.h"

#include "engine/json/JsonReader.h"
#include "units/enemies/EnemyReborner.h"

EnemySkill1007::Values EnemySkill1007::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.rebornWait = r.Float("rebornWait", v.rebornWait, kNeed);
    v.changeTime = r.Float("changeTime", v.changeTime, kNeed);
    v.eggHpPercent = r.Float("eggHpPercent", v.eggHpPercent, kNeed);
    return v;
}

void EnemySkill1007::Init(Enemy* unit, int level) {
    // A null unit fails the cast as well, so it is turned away before the base Init is reached.
    if (dynamic_cast<EnemyReborner*>(unit)) EnemySkillBehaviour::Init(unit, level);
}
