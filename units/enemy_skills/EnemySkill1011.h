#pragma once

#include <map>
#include <string>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// A call on death (a death hook): a unit that dies (not forced) shows the cast effect and the spawner
// brings `count` derived units of its entry's deriveInstanceID where it fell (its face, path and point),
// one every `interval` seconds of game time, each 1 s after its turn with the split effect. The count of a
// kind is the level of the first unit of the kind that took the skill in this battle.
class EnemySkill1011 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1011";
        static Values Read(const lf::JsonReader& reader);
        float interval = 1;
    };

    EnemySkill1011() = default;
    EnemySkill1011(const EnemySkill1011& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, int> CreateCountDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void WhenDead(Enemy* unit);
};
