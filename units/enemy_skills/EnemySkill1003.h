#pragma once

#include "units/enemy_skills/EnemySkillAreaCast.h"

// Heal (a Cast kind): after its hold the caster heals every other enemy within sklRadius by the entry of
// its own level (a damage of minus that value; never past full health) and shows the take effect on it.
class EnemySkill1003 : public EnemySkillAreaCast {
  public:
    struct Values : EnemySkillAreaValues {
        static constexpr const char* kAssetType = "EnemySkill1003";
        static Values Read(const lf::JsonReader& reader);
    };

    EnemySkill1003() : EnemySkillAreaCast(AudioName::ES1003_frontswing, AudioName::ES1003_cast) {}
    EnemySkill1003(const EnemySkill1003& other) = default;

  protected:
    void Act(Enemy& other, float value) override;
};
