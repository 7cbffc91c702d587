#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "towers/launchers/BulletControl.h"

// The area launcher's hit callback: (no unit, hit kind 0, the crit flag, the blast object's transform).
// The owner finds and damages its victims itself.
using AreaHitAction = Delegate<void(IUnit*, int, bool, lf::Transform*)>;

// A blast instead of a flight: the blast object is shown at the fire position at the scale the owner set,
// reports once `damageHitTime` seconds of game time after it appears, and is switched off `effDuration`
// seconds later. The area towers and the strike tower fire it; they do the area damage themselves.
class BulletAreaControl : public BulletControl {
  public:
    BulletAreaControl() = default;
    BulletAreaControl(const BulletAreaControl& other);

    // ---- Fields (template-set) ----
    float damageHitTime = 0;
    float effDuration = 1.5f;
    float currScale = 1;

    // A blast object: none when Init received no bullet; otherwise a free one, or a new one at the fire
    // position at the current scale, switched on.
    lf::GameObject* GetBulletGo() override;

    // Gives every blast object (also those showing) the local scale (scale, scale) and keeps it for later
    // ones. The area towers call it with half their range.
    void SetBoomScale(float scale);
    // Starts one blast. The unit list and the lost callback are not used.
    void SetTarget(const std::vector<lf::Ref<IUnit>>& targetE, AreaHitAction onHit, bool isCrit,
                   FlightAction onBegin, FlightAction onLost, AfterAction onAfter);
    lf::Routine SetTargetYiled(AreaHitAction onHit, bool isCrit, FlightAction onBegin, AfterAction onAfter);
    // A blast object shown at `position` without a routine; its template switches it off.
    void DisplayBulletGo(lf::Vector3 position);
    // A hit effect (when there is one) shown at `position`.
    void DisplayHitGo(lf::Vector3 position);

    using BulletControl::SetTarget;
    using BulletControl::SetTargetYiled;

  private:
    void ApplyScale(lf::GameObject& blast) const;
};
