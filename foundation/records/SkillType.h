#pragma once

// The type of an enemy skill or a hero skill. Cast and ActiveSkill hero skills take a skill button; a
// Cast enemy skill is driven by its unit's cast routine.
enum class SkillType {
    None = 0,
    Cast = 1,
    PassiveSkill = 2,
    Trigger = 3,
    ActiveSkill = 4,
};
