#pragma once

#include "foundation/audio/AudioName.h"
#include "units/enemy_skills/EnemySkillAreaValues.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// What the two cast kinds that act on the others about the caster share (1003 heal, 1005 shield): the hold
// plays the kind's wind-up sound; the cast shows the cast effect, plays the kind's cast sound, and gives
// every other live enemy within sklRadius the entry of the caster's own level (Act), showing the take
// effect on it.
class EnemySkillAreaCast : public EnemySkillBehaviour {
  public:
    EnemySkillAreaCast(AudioName holdSound, AudioName castSound)
        : holdSound_(holdSound), castSound_(castSound) {}
    EnemySkillAreaCast(const EnemySkillAreaCast& other) = default;

    void HoldSkill(Enemy* caster) override;
    void CastSkill(Enemy* caster, int level) override;

  protected:
    // The kind's effect of `value` on one enemy.
    virtual void Act(Enemy& other, float value) = 0;

  private:
    AudioName holdSound_;
    AudioName castSound_;
};
