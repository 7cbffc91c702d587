#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"

// The steps the blast towers share (TowerArea and its kinds, TowerAreaSuper): whether there is something
// to blast, the blast's targets, the attack loop and one attack. A blast tower never aims: it blasts
// while an enemy, or the focused barrier, stands in its range, and the blast hits every enemy and every
// barrier then in range, read through handles.
class AreaBlast {
  public:
    // Something to blast: an enemy in range (a destroyed one at the head of the list is dropped and does
    // not count), or the live focus target among the barriers in range.
    static bool ShouldBeArea(Tower& tower);
    // The tower's `targets` list, cleared, then, when there is something to blast, filled with the
    // enemies in range in the order they entered followed by the barriers in range, and copied into
    // `struck` for the caller to walk. False (nothing to blast) leaves both empty.
    static bool GatherTargets(Tower& tower, std::vector<lf::Ref<IUnit>>& struck);
    // One attack: the "attack" animation, the wind-up on game time, OnAttackAnimBegin, one crit roll for
    // the whole blast, `fire` with it, the shot sound, then the interval starts and OnAttackAnimCompleted.
    static lf::Routine Attack(Tower& tower, std::function<void(bool isCrit)> fire);

    // The blast towers' attack loop: the base loop's holds and interval wait, then an attack while
    // `kind.ShouldBeArea()`, else a search again in a quarter of a second.
    template <class Kind>
    static lf::Routine Fight(Kind& kind) {
        for (;;) {
            if (!kind.running) co_return;
            if (kind.AttackHeld()) {
                co_await lf::NextFrame{};
                continue;
            }
            const float windUp = kind.useData ? kind.useData->attackReadyDuration : 0;
            if (!kind.attackReady) {
                co_await kind.YieldToWaitAtkInterval(std::max(kind.attackInterval - windUp, windUp));
                kind.attackReady = true;
            }
            if (kind.ShouldBeArea())
                co_await kind.AreaAtkOperation();
            else
                co_await kind.YieldToWaitSomeTime(Tower::kSearchPeriod);
        }
    }
};
