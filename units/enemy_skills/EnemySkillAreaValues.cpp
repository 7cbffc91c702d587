/*
 * Reads an area skill's amounts and radius on top of the shared fields, and counts only levels
 * that have an amount.
 */
#include "units/enemy_skills/EnemySkillAreaValues.h"

#include <algorithm>

#include "engine/json/JsonReader.h"

void EnemySkillAreaValues::ReadInto(const lf::JsonReader& r, EnemySkillAreaValues& v) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    EnemySkill::ReadInto(r, v);
    v.sklValueList = r.List<float>("sklValueList", kNeed);
    v.sklRadius = r.Float("sklRadius", v.sklRadius, kNeed);
}

// With 5 shared levels and 3 amounts, the answer is 3.
int EnemySkillAreaValues::LevelCount() const {
    return std::min(EnemySkill::LevelCount(), static_cast<int>(sklValueList.size()));
}
