/*
 * Reads the fields that enemy skills share and looks up the cool-down for a skill level. Read
 * builds a plain record through ReadInto, which fills an object the caller already owns.
 */
#include "foundation/records/EnemySkill.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

EnemySkill EnemySkill::Read(const lf::JsonReader& r) {
    EnemySkill s;
    ReadInto(r, s);
    return s;
}

void EnemySkill::ReadInto(const lf::JsonReader& r, EnemySkill& s) {
    s.type = r.Enum("type", s.type, kNeed);
    s.coolDownFirst = r.Float("coolDownFirst", s.coolDownFirst);
    s.coolDownList = r.List<float>("coolDownList", kNeed);
    s.castTime = r.Float("castTime", s.castTime);
    s.holdEffPrefab = r.String("holdEffPrefab", s.holdEffPrefab, kNeed);
    s.castEffectPrefab = r.String("castEffectPrefab", s.castEffectPrefab, kNeed);
    s.takeEffectPrefab = r.String("takeEffectPrefab", s.takeEffectPrefab, kNeed);
}

// Levels count from 1: with three entries, level 3 reads index 2, while levels 0 and 4 are logged
// and give 0. HeroSkill differs, using its nearest entry instead.
float EnemySkill::GetCoolDown(int level) const {
    const int index = level - 1;
    if (index < 0 || index >= static_cast<int>(coolDownList.size())) {
        lf::Debug::LogError("EnemySkill: 技能等级 " + std::to_string(level) + " 没有冷却时间");
        return 0;
    }
    return coolDownList[static_cast<std::size_t>(index)];
}
