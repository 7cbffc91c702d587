#pragma once

#include <map>
#include <string>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Split on death: a unit that dies (not forced) leaves `count` derived units of its entry's
// deriveInstanceID beside its corpse, at offsets of +offest, -offest, +2 offest, -2 offest ... along its
// walking axis (x when it faces right or left, y when it faces up or down). The first comes 1 s later with
// the split effect and its sound; the others come at once. The count of a kind is the level of the first
// unit of that kind that took the skill in this battle. The kind is a Trigger: an asset of another type is
// read as one, with a log line.
class EnemySkill1001 : public EnemySkillBehaviour {
  public:
    // The asset: the shared fields and the step between two split units.
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1001";
        static Values Read(const lf::JsonReader& reader);
        float offest = 0.3f;
    };

    EnemySkill1001() = default;
    EnemySkill1001(const EnemySkill1001& other) : EnemySkillBehaviour(other) {}

    // Kind -> number of units a death spawns.
    std::map<std::string, int> CreateCountDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    // The death hook.
    void WhenDead(Enemy* unit);
    float Offest() const;
};
