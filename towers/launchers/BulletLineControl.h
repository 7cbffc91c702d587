#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "towers/launchers/BulletControl.h"

namespace lf {
class LineRenderer;
}

// A beam drawn from the fire position to the target for `duration` seconds of game time: it strikes the
// target once, in the frame of the shot, and its far end follows the target's hit position while the
// target's object exists (its death is not tested). The target is held by a handle; once it is gone the
// far end stays at the last point read. Two beam slots (beam, hit effect, muzzle flash each) let a new
// shot start while the previous beam still shows; a third shot shares slot 2.
class BulletLineControl : public BulletControl {
  public:
    BulletLineControl() = default;
    BulletLineControl(const BulletLineControl& other);

    lf::Ref<lf::GameObject> Line1;
    lf::Ref<lf::GameObject> HitEffect1;
    std::vector<lf::Ref<lf::LineRenderer>> lines1;
    lf::Ref<lf::GameObject> muzzleEffect1;
    lf::Ref<lf::GameObject> Line2;
    lf::Ref<lf::GameObject> HitEffect2;
    std::vector<lf::Ref<lf::LineRenderer>> lines2;
    lf::Ref<lf::GameObject> muzzleEffect2;
    float duration = 0.65f;  // template-set

    // ---- Virtual operations, in slot order ----
    // Stores the templates, the fire position, the parent and the speed; takes nothing from the pool.
    void Init(lf::Ref<lf::GameObject> bulletEffectPrefab, lf::Ref<lf::GameObject> hitEffect,
              lf::Transform* bulletParent, lf::Transform* firePosition, float flySpeed, int bulletCount,
              int hitCount, lf::Ref<lf::GameObject> muzzleEffectPrefab, float stopDistance) override;
    lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE, HitAction onHit,
                               bool isCrit, FlightAction onBegin, FlightAction onLost,
                               AfterAction onAfter) override;
    lf::GameObject* GetHitGo() override;
    void DestroyStep() override;

    // A beam slot's object switched on, with the line renderers under it.
    lf::GameObject* GetBulletGo(std::vector<lf::Ref<lf::LineRenderer>>*& lines);
    lf::GameObject* GetMuzzleGo();

    using BulletControl::GetBulletGo;

  private:
    // Slot 1 when its object is none or off, else slot 2; an empty slot takes one of `prefab`.
    lf::GameObject* TakeSlot(lf::Ref<lf::GameObject>& first, lf::Ref<lf::GameObject>& second,
                             const lf::Ref<lf::GameObject>& prefab, int prefabId, bool reset,
                             const lf::Vector3* at, int& slot);
};
