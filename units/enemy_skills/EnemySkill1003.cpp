/*
 * Turns the area cast's level entry into healing: 20 goes out as a damage of -20.
 */
#include "units/enemy_skills/EnemySkill1003.h"

#include "units/enemies/Enemy.h"

EnemySkill1003::Values EnemySkill1003::Values::Read(const lf::JsonReader& r) {
    Values v;
    EnemySkillAreaValues::ReadInto(r, v);
    return v;
}

void EnemySkill1003::Act(Enemy& other, float value) {
    other.TakeDamage(-value, nullptr, false);
}
