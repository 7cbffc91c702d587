#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "towers/kinds/TowerSplash.h"

namespace lf {
class Collider2D;
}
class BulletTossControl;

// A throwing tower: it lobs its projectile (a BulletTossControl) at the target's hit position as it
// aims, cut short along the line to the target at the maximum throw distance (value2 +
// thorwDistanceAdd), and when it lands every live unit on the layer "IUnit" whose collider overlaps the
// landing radius (value1) is hit, each through its own damage chain, with the plain debuff and its own
// after-hit hooks; the "_hit" sound plays once. The throw goes where it was aimed even when the target
// died or moved meanwhile.
class TowerThrow : public TowerSplash {
  public:
    TowerThrow() = default;
    TowerThrow(const TowerThrow& other) : TowerSplash(other) {}

    float thorwDistanceAdd = 0;             // raised by a talent
    lf::Ref<BulletTossControl> bulletToss;  // the launcher, once the start routine has ended

    // ---- Overrides, in slot order ----
    lf::Routine StartRoutine() override;
    // `bulletV3` is the landing point; the unit is not used.
    void SendDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3) override;
    lf::Routine Fight() override;

    // Where a throw at `positionTarget` lands.
    lf::Vector3 GetThrowPoint(lf::Vector3 positionTarget);
    // The colliders on "IUnit" overlapping the landing radius about `point`.
    std::vector<lf::Collider2D*> Scan2D(lf::Vector3 point);

  private:
    BulletTossControl* Toss();
};
