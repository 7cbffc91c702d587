#include "towers/kinds/AreaBlast.h"

#include "engine/core/Time.h"

using namespace lf;

bool AreaBlast::ShouldBeArea(Tower& tower) {
    // An enemy in range; a destroyed one at the head of the list is dropped.
    bool result = false;
    if (!tower.eIdList.empty()) {
        result = true;
        const int first = tower.eIdList.front();
        auto it = tower.idToIUnitDict.find(first);
        if (it != tower.idToIUnitDict.end() && !it->second) {
            tower.idToIUnitDict.erase(it);
            tower.eIdList.erase(tower.eIdList.begin());
            result = false;
        }
    }
    // The focused barrier in range.
    if (!UnitGoneOrDead(tower.currFocus) && std::find(tower.bIdList.begin(), tower.bIdList.end(),
                                                      UnitId(tower.currFocus.Get())) != tower.bIdList.end())
        result = true;
    return result;
}

bool AreaBlast::GatherTargets(Tower& tower, std::vector<Ref<IUnit>>& struck) {
    // The lists start empty; no blast unless an enemy or the focused barrier is in range.
    tower.targets.clear();
    struck.clear();
    if (!ShouldBeArea(tower)) return false;
    // The enemies in the order they entered, then every barrier in range.
    for (const std::vector<int>* ids : {&tower.eIdList, &tower.bIdList})
        for (int id : *ids)
            if (auto it = tower.idToIUnitDict.find(id); it != tower.idToIUnitDict.end())
                tower.targets.push_back(it->second);
    struck = tower.targets;
    return true;
}

Routine AreaBlast::Attack(Tower& tower, std::function<void(bool)> fire) {
    // The animation and the wind-up.
    tower.PuppetAtk();
    co_await WaitForSeconds{tower.useData ? tower.useData->attackReadyDuration : 0};
    // The blast on this frame, crit rolled once for all it strikes.
    tower.ActionAtkAnimBegin();
    const bool isCrit = tower.GetCrit();
    fire(isCrit);
    // The sound; the next attack waits for the interval again.
    tower.AtkSound();
    tower.attackReady = false;
    tower.ActionAtkAnimCompleted();
}
