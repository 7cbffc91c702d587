#pragma once

#include <vector>

#include "towers/launchers/BulletImpaleControl.h"

class BulletTriggerOnceHit;

// The splitting spear: the spear's flight, and every unit it pierces (each report with a unit) sends out
// one child bullet from the relay's position in a random direction. A child flies straight at the
// launcher's speed for at most MaxFlyDuration, never strikes the unit that spawned it (its relay ignores
// that unit's transform), and stops at its first other contact, which it reports to `onHitChild`.
class BulletImpaleFissionControl : public BulletImpaleControl {
  public:
    BulletImpaleFissionControl() = default;
    BulletImpaleFissionControl(const BulletImpaleFissionControl& other);

    lf::Ref<lf::GameObject> childBulletPrefab;  // template-set
    std::vector<lf::Ref<lf::GameObject>> childBulletEffectList;
    HitAction onHitChild;  // written by the owning tower

    // ---- Virtual operations (the overrides in slot order, then the added one) ----
    void Init(lf::Ref<lf::GameObject> bulletEffectPrefab, lf::Ref<lf::GameObject> hitEffect,
              lf::Transform* bulletParent, lf::Transform* firePosition, float flySpeed, int bulletCount,
              int hitCount, lf::Ref<lf::GameObject> muzzleEffectPrefab, float stopDistance) override;
    void DestroyStep() override;
    // The spear's report, then one child from the relay's position for a report with a unit.
    void SendDamage(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3) override;
    // A child switched on at `bulletV3`, with its once-hit relay.
    virtual lf::GameObject* GetChildBulletGo(BulletTriggerOnceHit*& relay, lf::Vector3 bulletV3);

    // A child's report: `onHitChild`, then a hit effect at the unit.
    void SendChildDamage(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3);
    // The flight of one child, ignoring the transform `parentId` (the pierced unit's).
    lf::Routine SetChildBullet(int parentId, bool isCrit, lf::Vector3 bulletV3);

  private:
    int childPrefabId_ = 0;
};
