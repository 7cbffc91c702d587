#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

class TowerBuffInstance;

// Frost on death (a death hook): a unit that dies (not forced) shows the cast effect and freezes every
// tower within sklRadius (a circle cast on the layer "Tower") with its kind's Freeze buff, recalculated at
// once. The freeze lasts the FreezeDurationList entry of the kind's level (the level of the first unit of
// the kind that took the skill in this battle).
class EnemySkill1006 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1006";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Freeze seconds by level.
        std::vector<int> FreezeDurationList;
        float sklRadius = 1.5f;
    };

    EnemySkill1006() = default;
    EnemySkill1006(const EnemySkill1006& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, std::shared_ptr<TowerBuffInstance>> buffDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void WhenDead(Enemy* unit);
};
