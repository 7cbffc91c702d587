#pragma once

#include "units/enemies/Enemy.h"

// A shelled enemy: its skill EnemySkill1010 closes its shell. The hold shows "defend_in"; the cast (also
// when a stun cut the hold short) gives the shield and the Dazed buff of look 2, under which the turtle
// stands in "defend_idle" and takes hits as "defend_hit" (no eye animation); when that buff runs out the
// shield is cleared (ClearShiled) and the shell opens ("defend_out", then "walk"), or shows the stun look
// when a stun still lasts.
class EnemyTurtle : public Enemy {
  public:
    EnemyTurtle() = default;
    EnemyTurtle(const EnemyTurtle& other) : Enemy(other) {}

    // True while the shell is closed.
    bool inDefend = false;

    void Init(const EnemyConfig& config, float enemyPercent, EnemyFace face, const std::vector<Point>& path,
              float z, int pointIndex) override;
    lf::Routine CastHold(lf::Ref<EnemySkillBehaviour> skill, int level, float holdTime) override;
    void PlayHitAnimation() override;
    void SetStun(int kind) override;
    // The shell's shield goes: shield 0, the bar redrawn at once, the hit track cleared.
    void ClearShiled();

  private:
    void PlayIfNotPlaying(const char* animation);
};
