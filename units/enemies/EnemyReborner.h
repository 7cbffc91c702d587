#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "units/enemies/Enemy.h"

class EnemySkill1007;

// A reborn enemy: killed (not forced), it stays where it fell as an egg instead of leaving the battle,
// and hatches again unless the egg is broken in time. The egg changes (changeTime, ignoring every hit and
// counting as dead), waits rebornWait, changes again and hatches: it walks on from where it fell, with its
// skills set up again and the entry's health. An egg brought to 0 health dies for good. The timings are
// those of the unit's skill EnemySkill1007 (5 s, 0.5 s and an egg of 30 % of the entry's health by
// default), so an egg hatches 6 s after the fatal hit.
//
// The killer of a reborner is paid once, for the death that removes it: the hit that makes the egg pays
// nothing. A hatched unit keeps the hooks its skills put on it (they are not put on twice).
class EnemyReborner : public Enemy {
  public:
    EnemyReborner() = default;
    EnemyReborner(const EnemyReborner& other) : Enemy(other) {}

    bool inChange = false;
    bool inReborn = false;
    float eggHp = 0;
    lf::RoutineHandle rebornCor;
    lf::Ref<EnemySkill1007> skill1007;

    // ---- Overrides ----
    bool IsDead() override;
    void TakeDamage(float damage, KillAction killAc, bool isCrit) override;
    void Dead(bool mandatory) override;
    void GetHp(float& hp, float& oriHp, float& shield) override;
    // The base set-up from the path's point 1, then the rebirth skill from the first or the second skill.
    void Init(const EnemyConfig& config, float enemyPercent, EnemyFace face, const std::vector<Point>& path,
              float z, int pointIndex) override;

    // ---- Own virtual operations ----
    // One change between unit and egg: changeTime seconds of game time in which hits are ignored.
    virtual lf::Routine EnterChange();

    // The rebirth's timings (the skill's, or its defaults without one).
    float RebornWait() const;
    float ChangeTime() const;
    float EggHpPercent() const;

  protected:
    // Egg, change, wait, change, hatch.
    lf::Routine Reborn();
};
