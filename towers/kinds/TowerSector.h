#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletImpaleOnceHitControl;

// The fan tower: each attack fires a fan of shots from the once-hit launcher (BulletImpaleOnceHitControl:
// a straight bullet that strikes the first unit it touches), one crit roll for the whole fan. The number
// of shots is the integer part of value2 (two more on a successful spPercent roll, set by a special
// talent) and value3 degrees separate neighbouring shots: an odd count has a shot at the target and the
// others fan out at +a, -a, +2a, -2a, ... about the line from the fire point to the target; an even count
// leaves the middle empty.
class TowerSector : public Tower {
  public:
    TowerSector() = default;
    TowerSector(const TowerSector& other) : Tower(other) {}

    std::vector<lf::Vector3> sectorTargetList;
    lf::Ref<BulletImpaleOnceHitControl> bulletOneHit;
    float spPercent = 0;  // chance of two extra shots

    lf::Routine StartRoutine() override;
    lf::Routine Fight() override;

    // Fills sectorTargetList with the points to shoot at for a target at `targetPosition`.
    void CalculateSectorPositionTarget(lf::Vector3 targetPosition);
};
