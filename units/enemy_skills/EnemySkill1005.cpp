/*
 * Gives the area cast's level entry to each target as shield points, unchanged.
 */
#include "units/enemy_skills/EnemySkill1005.h"

#include "units/enemies/Enemy.h"

EnemySkill1005::Values EnemySkill1005::Values::Read(const lf::JsonReader& r) {
    Values v;
    EnemySkillAreaValues::ReadInto(r, v);
    return v;
}

void EnemySkill1005::Act(Enemy& other, float value) {
    other.TakeShield(value);
}
