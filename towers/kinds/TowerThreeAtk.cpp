#include "towers/kinds/TowerThreeAtk.h"

#include <algorithm>

#include "battle/board/Barrier.h"
#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletControl.h"

using namespace lf;

void TowerThreeAtk::GetEnemyTargets() {
    targets.clear();
    // The focus target in range first; a focused barrier is attacked alone.
    const bool focusInRange = std::find(eIdList.begin(), eIdList.end(), currFocusId) != eIdList.end() ||
                              std::find(bIdList.begin(), bIdList.end(), currFocusId) != bIdList.end();
    if (!UnitGoneOrDead(currFocus) && focusInRange) {
        targets.push_back(currFocus);
        if (dynamic_cast<Barrier*>(currFocus.Get())) return;
    }
    // The enemies in range in the order they entered, the focus not skipped.
    for (int id : eIdList) {
        if (targets.size() >= kMaxTargets) break;
        auto found = idToIUnitDict.find(id);
        if (found == idToIUnitDict.end() || UnitGoneOrDead(found->second)) continue;
        targets.push_back(found->second);
    }
}

Routine TowerThreeAtk::Fight() {
    while (running) {
        // Held while frozen or before the first wave.
        if (AttackHeld()) {
            co_await NextFrame{};
            continue;
        }
        const float windUp = useData ? useData->attackReadyDuration : 0;
        if (!attackReady) {
            co_await YieldToWaitAtkInterval(std::max(attackInterval - windUp, windUp));
            attackReady = true;
        }
        // Aiming: the targets, or a search again.
        GetEnemyTargets();
        if (targets.empty()) {
            co_await YieldToWaitSomeTime(kSearchPeriod);
            continue;
        }
        TurnFace(targets.front().Get());
        PuppetAtk();
        co_await WaitForSeconds{windUp};
        // Firing: one projectile per target, each with its own crit roll (rolled for a dead one too).
        ActionAtkAnimBegin();
        attackReady = false;
        const std::vector<Ref<IUnit>> shots = targets;
        for (const Ref<IUnit>& unit : shots) {
            const bool isCrit = GetCrit();
            if (UnitGoneOrDead(unit) || !bulletControl) continue;
            bulletControl->SetTarget(&unit->GetTransform(), unit.Get(), HitCallback(), isCrit, nullptr,
                                     nullptr, nullptr);
            AtkSound();
        }
        ActionAtkAnimCompleted();
    }
}
