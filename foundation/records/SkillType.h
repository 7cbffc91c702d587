#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The type of an enemy skill or a hero skill. Cast and ActiveSkill hero skills take a skill button; a
// Cast enemy skill is driven by its unit's cast routine.
enum class SkillType {
    None = 0,
    Cast = 1,
    PassiveSkill = 2,
    Trigger = 3,
    ActiveSkill = 4,
};

// SkillType's one table of names and valid values, used wherever a SkillType is read or named.
inline std::span<const lf::EnumMember<SkillType>> EnumMembers(SkillType) {
    static constexpr lf::EnumMember<SkillType> members[] = {
        {SkillType::None, "None"},
        {SkillType::Cast, "Cast"},
        {SkillType::PassiveSkill, "PassiveSkill"},
        {SkillType::Trigger, "Trigger"},
        {SkillType::ActiveSkill, "ActiveSkill"},
    };
    return members;
}
