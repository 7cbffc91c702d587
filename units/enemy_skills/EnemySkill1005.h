#pragma once

#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Shield (a Cast kind): after its hold the caster gives every other enemy within sklRadius shield points
// equal to the entry of its own level and shows the take effect on it.
class EnemySkill1005 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1005";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Shield points given by level.
        std::vector<float> sklValueList;
        float sklRadius = 1.5f;
    };

    EnemySkill1005() = default;
    EnemySkill1005(const EnemySkill1005& other) : EnemySkillBehaviour(other) {}

    void HoldSkill(Enemy* caster) override;
    void CastSkill(Enemy* caster, int level) override;
};
