#include "towers/kinds/TowerImpale.h"

#include <algorithm>

#include "towers/launchers/BulletImpaleControl.h"

using namespace lf;

void TowerImpale::InitBulletControl() {
    // One spear, four hit effects, the muzzle flash; the launcher must be a spear.
    if (bulletControl) InitLauncher(*bulletControl, 1, 4, true);
    impaler = dynamic_cast<BulletImpaleControl*>(bulletControl.Get());
}

Ref<IUnit> TowerImpale::GetEnemyTarget() {
    // The focus target in range; a focused barrier is told to the spear.
    if (!UnitGoneOrDead(currFocus)) {
        const int id = UnitId(currFocus.Get());
        if (std::find(eIdList.begin(), eIdList.end(), id) != eIdList.end()) return currFocus;
        if (std::find(bIdList.begin(), bIdList.end(), id) != bIdList.end()) {
            if (impaler) impaler->FocusBarrierID = id;
            return currFocus;
        }
    }
    // Otherwise the enemy that entered earliest; the spear forgets the barrier.
    if (eIdList.empty()) return {};
    if (impaler) impaler->FocusBarrierID = 0;
    const int first = eIdList.front();
    auto found = idToIUnitDict.find(first);
    if (found != idToIUnitDict.end() && found->second) return found->second;
    eIdList.erase(eIdList.begin());
    if (found != idToIUnitDict.end()) idToIUnitDict.erase(found);
    return {};
}
