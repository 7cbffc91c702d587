#pragma once

#include <string>
#include <vector>

#include "foundation/records/SkillType.h"

namespace lf {
class JsonReader;
}

// The configuration of one enemy skill: the asset named by the skill id ("ES" + the kind's four digits,
// "ES1002") in "ABPrefab/Enemy/Skill". This record holds what every kind shares: the type, the first
// cool-down, the cool-downs by skill level (index level - 1), the hold time and the effect templates
// ("bundle/name", empty for none). The kinds' own values and behaviour come with the enemy skills.
class EnemySkill {
  public:
    static constexpr const char* kBundle = "ABPrefab/Enemy/Skill";

    static EnemySkill Read(const lf::JsonReader& reader);
    // Reads the shared fields into `skill` (a kind's record reads its own values after them).
    static void ReadInto(const lf::JsonReader& reader, EnemySkill& skill);
    EnemySkill() = default;
    EnemySkill(const EnemySkill&) = default;
    EnemySkill& operator=(const EnemySkill&) = default;
    virtual ~EnemySkill() = default;

    SkillType type = SkillType::None;
    // Seconds from the unit's set-up to its first hold.
    float coolDownFirst = 4;
    std::vector<float> coolDownList;
    // Seconds the unit holds before the cast.
    float castTime = 2;
    std::string holdEffPrefab;
    std::string castEffectPrefab;
    std::string takeEffectPrefab;

    // Entry level - 1 of coolDownList; 0 when the level has none.
    float GetCoolDown(int level) const;
    // The levels that every list indexed by level holds (a kind's record counts its own lists too).
    virtual int LevelCount() const { return static_cast<int>(coolDownList.size()); }
};
