#pragma once

#include "units/enemy_skills/EnemySkillAreaCast.h"

// Shield (a Cast kind): after its hold the caster gives every other enemy within sklRadius shield points
// equal to the entry of its own level and shows the take effect on it.
class EnemySkill1005 : public EnemySkillAreaCast {
  public:
    struct Values : EnemySkillAreaValues {
        static constexpr const char* kAssetType = "EnemySkill1005";
        static Values Read(const lf::JsonReader& reader);
    };

    EnemySkill1005() : EnemySkillAreaCast(AudioName::ES1005_frontswing, AudioName::ES1005_cast) {}
    EnemySkill1005(const EnemySkill1005& other) = default;

  protected:
    void Act(Enemy& other, float value) override;
};
