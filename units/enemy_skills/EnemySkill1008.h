#pragma once

#include <map>
#include <string>

#include "units/enemy_skills/EnemySkillAreaValues.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Burst on death (a death hook): a unit that dies (not forced) shows the cast effect and deals the entry of
// its kind's level to every other enemy within sklRadius (not critical, no kill callback; a negative entry
// heals), each showing the take effect. The kind's level is the level of the first unit of the kind that
// took the skill in this battle.
class EnemySkill1008 : public EnemySkillBehaviour {
  public:
    // sklValueList: damage by level (negative: a heal).
    struct Values : EnemySkillAreaValues {
        static constexpr const char* kAssetType = "EnemySkill1008";
        static Values Read(const lf::JsonReader& reader);
    };

    EnemySkill1008() = default;
    EnemySkill1008(const EnemySkill1008& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, int> sklLvDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void WhenDead(Enemy* unit);
};
