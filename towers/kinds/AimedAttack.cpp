/*
 * Drives one shot per found target, passing the same handle to the caller's steps before and after
 * the wind-up.
 */
#include "towers/kinds/AimedAttack.h"

#include <algorithm>

#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"

using namespace lf;

Routine AimedAttack::Fight(Tower& tower, Step fire, Step aimed) {
    while (tower.running) {
        const float windUp = tower.useData ? tower.useData->attackReadyDuration : 0;
        Ref<IUnit> target;
        // An interval of 1 with a wind-up of 0.3 asks for a 0.7 wait; 0.5 with 0.4 asks for 0.4,
        // not 0.1.
        co_await tower.WaitForTarget(std::max(tower.attackInterval - windUp, windUp), target);
        if (!target) continue;
        tower.TurnFace(target.Get());
        tower.PuppetAtk();
        if (aimed) aimed(target);
        co_await WaitForSeconds{windUp};
        tower.ActionAtkAnimBegin();
        tower.attackReady = false;
        fire(target);
        tower.ActionAtkAnimCompleted();
    }
}
