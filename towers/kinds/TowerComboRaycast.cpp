#include "towers/kinds/TowerComboRaycast.h"

#include <algorithm>

#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletRaycast.h"

using namespace lf;

Routine TowerComboRaycast::Fight() {
    while (running) {
        // The interval leaves room for the two combo gaps.
        const float windUp = useData ? useData->attackReadyDuration : 0;
        Aim aim;
        co_await AimAt(std::max(attackInterval - windUp - 2 * atkComboInterval, windUp), aim);
        if (!aim.found) continue;
        // The first ray, shown.
        const bool isCrit = FirstRay(aim.point);
        AtkSound();
        // Two more at the same point, unshown, a gap apart on game time.
        for (int i = 0; i < 2; ++i) {
            co_await WaitForSeconds{atkComboInterval};
            if (bulletRaycast)
                bulletRaycast->SetTarget(false, aim.point, HitCallback(), isCrit, nullptr, nullptr, nullptr);
        }
        ActionAtkAnimCompleted();
    }
}
