#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/Delegate.h"
#include "towers/core/IUnit.h"

namespace lf {
class Transform;
}

// A launcher's hit callback: (the unit hit or none, hit kind, crit flag, landing position). The launchers
// of the towers always pass hit kind 0.
using HitAction = Delegate<void(IUnit*, int, bool, lf::Vector3)>;
// A begin or lost callback.
using FlightAction = Delegate<void()>;
// An after callback: the bullet's arrival position.
using AfterAction = Delegate<void(lf::Vector3)>;

// The projectile launcher on a tower's template: it flies a bullet from the battle pool towards the
// target's hit position, once per frame on scaled game time, and on arrival shows a hit effect and calls
// the hit callback; it never deals damage itself. The base of the other launcher kinds, which keep its
// pooling rules.
//
// Pooling: bullets, hit effects and the muzzle flash are borrowed from the battle pool's queue of their
// template (PoolManager::GetBullet, keyed by the template's instance id) under `bulletParent`, reused
// while inactive, and all given back when the launcher is destroyed (unless DontDestroyBullet) or set up
// again. Bullets are switched off by the launcher; hit effects and the muzzle flash by their templates.
//
// A flight belongs to the launcher's component and holds its target by lf::Ref. Once the target is gone
// or dead the flight is lost for good: it flies on to the last hit position read and never hits, even
// when the unit's object comes back to life or is reused.
class BulletControl : public lf::Component {
  public:
    BulletControl() = default;
    BulletControl(const BulletControl& other);
    ~BulletControl() override;

    // ---- Fields (template-set unless Init writes them) ----
    bool inited = false;
    bool AutoRotatoin = false;
    float rotationSp = 90;
    bool NeedLookAt = false;
    bool swordLookAt = false;
    bool DontDestroyBullet = false;
    float stopDistance = 0.1f;
    float stayTime = 0;
    std::vector<lf::Ref<lf::GameObject>> bulletEffectList;
    std::vector<lf::Ref<lf::GameObject>> hitEffectList;
    bool hasHitEffectList = false;  // the list exists only when Init received a hit template
    lf::Ref<lf::GameObject> muzzleEffect;
    lf::Ref<lf::Transform> firePosition;
    float flySpeed = 5;
    lf::Ref<lf::GameObject> hitEffectPrefab;
    lf::Ref<lf::GameObject> bulletPrefab;
    lf::Ref<lf::GameObject> muzzleEffectPrefab;
    lf::Ref<lf::Transform> bulletParent;

    // ---- Virtual operations, in slot order ----
    virtual void Init(lf::Ref<lf::GameObject> bulletEffectPrefab, lf::Ref<lf::GameObject> hitEffect,
                      lf::Transform* bulletParent, lf::Transform* firePosition, float flySpeed,
                      int bulletCount, int hitCount, lf::Ref<lf::GameObject> muzzleEffectPrefab,
                      float stopDistance);
    // Starts one flight and returns at once; nothing when the unit is none or dead or the transform none.
    virtual void SetTarget(lf::Transform* target, IUnit* targetE, HitAction onHit, bool isCrit,
                           FlightAction onBegin, FlightAction onLost, AfterAction onAfter);
    virtual lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE, HitAction onHit,
                                       bool isCrit, FlightAction onBegin, FlightAction onLost,
                                       AfterAction onAfter);
    virtual void Over(lf::GameObject* currBullet, bool isLost, IUnit* currHitTarget, const HitAction& onHit,
                      bool isCrit, const FlightAction& onLost, const AfterAction& onAfter);
    virtual lf::GameObject* GetBulletGo();
    virtual lf::GameObject* GetHitGo();
    // The destroy step: gives every borrowed object back to the pool.
    virtual void DestroyStep();

    // Parks an arrived bullet after stayTime seconds of game time.
    lf::Routine Stay(lf::Ref<lf::GameObject> currBullet);

  protected:
    void OnDestroy() override;

    // Gives every borrowed object back to the pool's queues and forgets them.
    void ReturnAll();
    // The start of a set-up: sets `inited` and keeps the templates (with their pool queues), the fire
    // position, the speed and the parent; the stop distance only when `stop` is not 0.
    void StoreSetUp(const lf::Ref<lf::GameObject>& bullet, const lf::Ref<lf::GameObject>& hit,
                    const lf::Ref<lf::GameObject>& muzzle, lf::Transform* parent, lf::Transform* fire,
                    float speed, float stop);
    // The end of an arrival: the bullet parked at the fire position now, or after its stay, then the after
    // callback with the arrival point `at`.
    void Park(lf::GameObject* currBullet, lf::Vector3 at, const AfterAction& onAfter);
    // Takes one object of `prefab` from the pool's queue `prefabId` under bulletParent, moved to
    // `position` (a copy of its own without a pool).
    lf::GameObject* Borrow(const lf::Ref<lf::GameObject>& prefab, int prefabId, bool reset,
                           lf::Vector3 position);
    // Gives the list's live objects back to the pool's queue `prefabId` and empties it.
    static void GiveBack(std::vector<lf::Ref<lf::GameObject>>& list, int prefabId);
    // Where bullets start and are parked: the fire position, or the launcher's own.
    lf::Vector3 FirePoint() const;
    // Turns the bullet's facing parts for one step of its flight (the "BulletLookAt" part with `faceSword`).
    void FaceBullet(lf::GameObject* bullet, lf::Vector3 aim, lf::Vector3 swordAim, bool faceSword);
    // The flight, from this frame on: a bullet already on at the fire position homes on the
    // target's hit position once a frame on game time and ends with Over, or calls the after callback
    // alone when it is switched off from outside. With `faceSword` its "BulletLookAt" part turns too.
    lf::Routine Flight(lf::Ref<lf::GameObject> bullet, lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE,
                       HitAction onHit, bool isCrit, FlightAction onLost, AfterAction onAfter,
                       bool faceSword);
    // The taking rule of every object list: destroyed entries dropped, the first free (inactive) entry
    // unchanged, else a new one of `prefab` from the pool queue `prefabId`, at the fire position, switched
    // on and added (its first child's rotation reset when `resetRotation` and AutoRotatoin are set).
    lf::GameObject* TakeFree(std::vector<lf::Ref<lf::GameObject>>& list,
                             const lf::Ref<lf::GameObject>& prefab, int prefabId, bool resetRotation);
    // One spin step of a flying part: the game speed x rotationSp degrees (per frame, not per second).
    void Spin(lf::Transform& part) const;

    // A step from `from` towards `to` of at most `maxStep`, never past it.
    static lf::Vector3 MoveTowards(lf::Vector3 from, lf::Vector3 to, float maxStep);
    // One frame of a straight flight: `part` moves in world space by frame time x flySpeed along the x
    // and y of `direction` (its depth unchanged); returns where it now is.
    lf::Vector3 StepStraight(lf::Transform& part, lf::Vector3 direction) const;
    // Turns `part` about the view axis so that its x axis points from `from` to `to`.
    static void LookAt2D(lf::Transform& part, lf::Vector3 from, lf::Vector3 to);
    // The first child of an object's transform, or none.
    static lf::Transform* FirstChild(lf::GameObject* object);

    // The pool queues of the three templates: their instance ids, kept for the give-back.
    int bulletPrefabId_ = 0;
    int hitEffectPrefabId_ = 0;
    int muzzleEffectPrefabId_ = 0;
};
