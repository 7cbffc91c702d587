#pragma once

#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Heal (a Cast kind): after its hold the caster heals every other enemy within sklRadius by the entry of
// its own level (a damage of minus that value; never past full health) and shows the take effect on it.
class EnemySkill1003 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1003";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Health given by level.
        std::vector<float> sklValueList;
        float sklRadius = 1.5f;
    };

    EnemySkill1003() = default;
    EnemySkill1003(const EnemySkill1003& other) : EnemySkillBehaviour(other) {}

    void HoldSkill(Enemy* caster) override;
    void CastSkill(Enemy* caster, int level) override;
};
