#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "towers/launchers/BulletControl.h"

class Barrier;

// The base homing flight that splits when it strikes: before the main hit is delivered, `fissionCount`
// children leave the point of impact, each homing on a different unit drawn at random from those of the
// struck unit's sort (the wave spawner's live enemies, the boss included, or the battle's standing
// barriers); range plays no part and there are never more children than candidates. A child hit reports
// through `onHitChild`; a child whose target goes flies on to the last point read and reports nothing.
class BulletFissionControl : public BulletControl {
  public:
    BulletFissionControl() = default;
    BulletFissionControl(const BulletFissionControl& other);

    lf::Ref<lf::GameObject> childBulletPrefab;  // template-set
    std::vector<lf::Ref<lf::GameObject>> childBulletEffectList;
    lf::Ref<lf::GameObject> childHitPrefab;  // template-set
    std::vector<lf::Ref<lf::GameObject>> childHitEffectList;
    HitAction onHitChild;  // written by the owner
    int fissionCount = 2;  // written by the owner
    std::vector<lf::Ref<Barrier>> listB;

    // ---- Virtual operations, in slot order ----
    void Init(lf::Ref<lf::GameObject> bulletEffectPrefab, lf::Ref<lf::GameObject> hitEffect,
              lf::Transform* bulletParent, lf::Transform* firePosition, float flySpeed, int bulletCount,
              int hitCount, lf::Ref<lf::GameObject> muzzleEffectPrefab, float stopDistance) override;
    // Arrival: two hit effects, the split, then the main hit; a lost bullet splits nothing.
    void Over(lf::GameObject* currBullet, bool isLost, IUnit* currHitTarget, const HitAction& onHit,
              bool isCrit, const FlightAction& onLost, const AfterAction& onAfter) override;
    void DestroyStep() override;
    virtual void DisplayHitGo(lf::Vector3 position);
    // A child bullet or child hit effect switched on at `bulletV3`.
    virtual lf::GameObject* GetChildBulletGo(lf::Vector3 bulletV3);
    virtual lf::GameObject* GetChildHitGo(lf::Vector3 bulletV3);

    // Launches the children of one split from `bulletV3`.
    void SetChildBullet(IUnit* unit, int type, bool isCrit, lf::Vector3 bulletV3);
    // The flight of one child.
    lf::Routine SetTargetSimple(lf::Vector3 bulletV3, lf::Ref<IUnit> targetE, bool isCrit);

  private:
    // The taking rule over one of the child lists.
    lf::GameObject* TakeChild(std::vector<lf::Ref<lf::GameObject>>& list,
                              const lf::Ref<lf::GameObject>& prefab, int prefabId, bool resetRotation,
                              lf::Vector3 at);
    int childPrefabId_ = 0;
    int childHitPrefabId_ = 0;
};
