#pragma once

#include "engine/core/Ref.h"
#include "towers/kinds/TowerArea.h"

class BulletImpaleOnceHitControl;

// A blast tower that fires a star instead of a blast: while an enemy or the focused barrier is in range,
// eight once-hit bullets leave at 0, 45, ..., 315 degrees, one crit roll for all eight, each striking the
// first thing it touches through the base hit (the asset's debuff, the "_hit" sound, the after-hit hooks).
// The star is the same wherever the target stands; there is no blast to scale.
class TowerAreaEightDir : public TowerArea {
  public:
    TowerAreaEightDir() = default;
    TowerAreaEightDir(const TowerAreaEightDir& other) : TowerArea(other) {}

    lf::Ref<BulletImpaleOnceHitControl> bulletOnce;

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    void LevelUp(float nextCost) override;
    lf::Routine AreaAtkOperation() override;
};
