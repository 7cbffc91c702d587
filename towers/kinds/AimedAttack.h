#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "towers/core/IUnit.h"

class Tower;

// The attack loop of the aimed kinds that keep the base loop and change only the shot (TowerSector,
// TowerBoomerang, TowerCriter, TowerHSAuto2): each pass holds a frame while frozen or before the first
// wave, waits the interval, finds the target of GetEnemyTarget (or searches again a quarter of a second
// later), turns to it, plays the attack, runs `aimed` (the target, still alive), winds up on game time,
// then raises OnAttackAnimBegin, clears attackReady, runs `fire` with the target (which may have died
// meanwhile) and raises OnAttackAnimCompleted. It ends when the tower stops running.
class AimedAttack {
  public:
    using Step = std::function<void(const lf::Ref<IUnit>& target)>;

    static lf::Routine Fight(Tower& tower, Step fire, Step aimed = {});
};
