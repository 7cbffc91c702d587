/*
 * Launches bullets that home on a unit, and recycles the bullets, hit effects and muzzle flash
 * they use. Init borrows the objects and parks them switched off; an object's active state is the
 * mark of being busy, so TakeFree picks an inactive one or borrows another. SetTarget starts a
 * routine that places a bullet and hands it to Flight, which steps it each frame until Over
 * reports a hit or a loss and Park frees it. ReturnAll gives the objects back before a second Init
 * and, unless DontDestroyBullet is set, on destruction.
 */
#include "towers/launchers/BulletControl.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/pools/PoolManager.h"

using namespace lf;

namespace {

void DropDestroyed(std::vector<Ref<GameObject>>& list) {
    std::erase_if(list, [](const Ref<GameObject>& go) { return !go; });
}

}  // namespace

// Moves only in x and y and keeps the depth. The direction is not normalized here, so its length
// scales the speed: flySpeed 10 and a frame of 0.02 s give a step of 0.2 for direction (0, 1) and
// 0.4 for (0, 2).
Vector3 BulletControl::StepStraight(Transform& part, Vector3 direction) const {
    Vector3 at = part.Position();
    const float step = Time::DeltaTime() * flySpeed;
    at.x += step * direction.x;
    at.y += step * direction.y;
    part.SetPosition(at);
    return at;
}

Vector3 BulletControl::MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 gap = to - from;
    const float distance = gap.Magnitude();
    // Landing exactly on the goal prevents overshoot, and the tiny-distance test keeps the
    // division below off zero. From (0, 0, 0) to (3, 4, 0) with a step of 1 the distance is 5, so
    // the result is (0.6, 0.8, 0).
    if (distance <= maxStep || distance <= 1e-6f) return to;
    return from + gap * (maxStep / distance);
}

void BulletControl::LookAt2D(Transform& part, Vector3 from, Vector3 to) {
    const Vector3 gap = to - from;
    // Two points that coincide in the plane give no direction, so the old angle stays; otherwise a
    // gap of (0, 2), for instance, gives 90 degrees.
    if (std::fabs(gap.x) < 1e-6f && std::fabs(gap.y) < 1e-6f) return;
    Vector3 euler = part.EulerAngles();
    euler.z = std::atan2(gap.y, gap.x) * Mathf::Rad2Deg;
    part.SetEulerAngles(euler);
}

Transform* BulletControl::FirstChild(GameObject* object) {
    Transform& t = object->GetTransform();
    return t.ChildCount() > 0 ? t.GetChild(0) : nullptr;
}

void BulletControl::Spin(Transform& part) const {
    Vector3 euler = part.LocalEulerAngles();
    euler.z += TimeScaler::Speed() * rotationSp;
    part.SetLocalEulerAngles(euler);
}

// A reused object comes back still switched off and where it was last left, a newly borrowed one
// switched on at the fire position, so callers place and activate it themselves.
GameObject* BulletControl::TakeFree(std::vector<Ref<GameObject>>& list, const Ref<GameObject>& prefab,
                                    int prefabId, bool resetRotation) {
    // Destroyed entries go first, because the loop dereferences each one unchecked.
    DropDestroyed(list);
    for (const Ref<GameObject>& free : list)
        if (!free->ActiveInHierarchy()) return free.Get();
    GameObject* made = Borrow(prefab, prefabId, false, FirePoint());
    if (!made) return nullptr;
    made->SetActive(true);
    list.emplace_back(made);
    if (resetRotation && AutoRotatoin)
        if (Transform* child = FirstChild(made)) child->SetLocalEulerAngles({0, 0, 0});
    return made;
}

// Copies settings only. Prefabs, positions and borrowed lists stay out, so a copy does not give
// back objects the original borrowed; it needs its own Init before it can fire.
BulletControl::BulletControl(const BulletControl& other)
    : Component(other),
      AutoRotatoin(other.AutoRotatoin),
      rotationSp(other.rotationSp),
      NeedLookAt(other.NeedLookAt),
      swordLookAt(other.swordLookAt),
      DontDestroyBullet(other.DontDestroyBullet),
      stopDistance(other.stopDistance),
      stayTime(other.stayTime),
      flySpeed(other.flySpeed) {}

BulletControl::~BulletControl() = default;

// ---- Borrowing from the battle pool ----

GameObject* BulletControl::Borrow(const Ref<GameObject>& prefab, int prefabId, bool reset, Vector3 position) {
    if (!prefab) return nullptr;
    GameObject* go = nullptr;
    if (PoolManager* pool = PoolManager::Instance())
        go = pool->GetBullet(prefabId, prefab.Get(), bulletParent.Get(), "", reset);
    else
        go = Instantiate(prefab.Get(), bulletParent.Get());
    if (go) go->GetTransform().SetPosition(position);
    return go;
}

// `prefabId` must be the id the objects were borrowed under, since they return to the pool by it.
// Without a pool they are destroyed, matching the Instantiate branch of Borrow.
void BulletControl::GiveBack(std::vector<Ref<GameObject>>& list, int prefabId) {
    PoolManager* pool = PoolManager::Instance();
    for (const Ref<GameObject>& go : list) {
        if (!go) continue;
        if (pool)
            pool->RecycleBullet(prefabId, go.Get(), false);
        else
            Destroy(go.Get());
    }
    list.clear();
}

// Has to run before StoreSetUp overwrites the stored ids, which is why Init calls it first.
void BulletControl::ReturnAll() {
    GiveBack(bulletEffectList, bulletPrefabId_);
    GiveBack(hitEffectList, hitEffectPrefabId_);
    std::vector<Ref<GameObject>> muzzle;
    if (muzzleEffect) muzzle.push_back(muzzleEffect);
    GiveBack(muzzle, muzzleEffectPrefabId_);
    muzzleEffect.Reset();
}

Vector3 BulletControl::FirePoint() const {
    return firePosition ? firePosition->Position() : GetTransform().Position();
}

void BulletControl::StoreSetUp(const Ref<GameObject>& bullet, const Ref<GameObject>& hit,
                               const Ref<GameObject>& muzzle, Transform* parent, Transform* fire, float speed,
                               float stop) {
    inited = true;
    bulletPrefab = bullet;
    hitEffectPrefab = hit;
    muzzleEffectPrefab = muzzle;
    // Ids are kept apart from the prefab handles, so objects can still be given back under the
    // right id after a prefab is destroyed; 0 stands for no prefab.
    bulletPrefabId_ = bulletPrefab ? bulletPrefab->GetInstanceID() : 0;
    hitEffectPrefabId_ = hitEffectPrefab ? hitEffectPrefab->GetInstanceID() : 0;
    muzzleEffectPrefabId_ = muzzleEffectPrefab ? muzzleEffectPrefab->GetInstanceID() : 0;
    firePosition = fire;
    flySpeed = speed;
    bulletParent = parent;
    // A stop of 0 means no override and keeps the distance already set.
    if (stop != 0) stopDistance = stop;
}

// The after callback runs at once in both cases, not at the end of the stay. `at` comes from the
// caller because the bullet may already be back at the fire position by then.
void BulletControl::Park(GameObject* currBullet, Vector3 at, const AfterAction& onAfter) {
    if (stayTime > 0) {
        StartCoroutine(Stay(Ref<GameObject>(currBullet)));
    } else {
        currBullet->SetActive(false);
        currBullet->GetTransform().SetPosition(FirePoint());
    }
    CallIfLive(onAfter, at);
}

// ---- Virtual operations ----

void BulletControl::Init(Ref<GameObject> bulletEffectPrefab, Ref<GameObject> hitEffect, Transform* parent,
                         Transform* fire, float speed, int bulletCount, int hitCount,
                         Ref<GameObject> muzzlePrefab, float stop) {
    // A second set-up first gives back what the first one borrowed.
    if (inited) ReturnAll();
    // What the owner hands over.
    StoreSetUp(bulletEffectPrefab, hitEffect, muzzlePrefab, parent, fire, speed, stop);
    // The bullets, parked at the fire position.
    bulletEffectList.clear();
    for (int i = 0; i < bulletCount && bulletPrefab; ++i) {
        GameObject* bullet = Borrow(bulletPrefab, bulletPrefabId_, true, FirePoint());
        if (!bullet) continue;
        bullet->SetActive(false);
        bulletEffectList.emplace_back(bullet);
        if (AutoRotatoin)
            if (Transform* child = FirstChild(bullet)) child->SetLocalEulerAngles({0, 0, 0});
    }
    // The hit effects, only with a hit template.
    hitEffectList.clear();
    hasHitEffectList = static_cast<bool>(hitEffectPrefab);
    for (int i = 0; i < hitCount && hasHitEffectList; ++i) {
        GameObject* hit = Borrow(hitEffectPrefab, hitEffectPrefabId_, false, {0, 0, 0});
        if (!hit) continue;
        hit->SetActive(false);
        hitEffectList.emplace_back(hit);
    }
    // The one muzzle flash.
    muzzleEffect.Reset();
    if (muzzleEffectPrefab) {
        if (GameObject* muzzle = Borrow(muzzleEffectPrefab, muzzleEffectPrefabId_, false, FirePoint())) {
            muzzle->SetActive(false);
            muzzleEffect = muzzle;
        }
    }
}

GameObject* BulletControl::GetBulletGo() {
    return TakeFree(bulletEffectList, bulletPrefab, bulletPrefabId_, true);
}

GameObject* BulletControl::GetHitGo() {
    // A launcher set up with a hitCount of 0 shows no hit effects even when it has a hit prefab;
    // TakeFree adds more only once the list holds something.
    if (!hasHitEffectList || hitEffectList.empty()) return nullptr;
    return TakeFree(hitEffectList, hitEffectPrefab, hitEffectPrefabId_, false);
}

void BulletControl::SetTarget(Transform* target, IUnit* targetE, HitAction onHit, bool isCrit,
                              FlightAction onBegin, FlightAction onLost, AfterAction onAfter) {
    // A refused shot runs none of the callbacks, so the caller must not wait for the after one.
    if (!targetE || !target || targetE->IsDead()) return;
    StartCoroutine(SetTargetYiled(Ref<Transform>(target), UnitRef(targetE), std::move(onHit), isCrit,
                                  std::move(onBegin), std::move(onLost), std::move(onAfter)));
}

Routine BulletControl::SetTargetYiled(Ref<Transform> target, Ref<IUnit> targetE, HitAction onHit, bool isCrit,
                                      FlightAction onBegin, FlightAction onLost, AfterAction onAfter) {
    // A bullet to fly, or nothing at all.
    GameObject* taken = GetBulletGo();
    if (!taken) co_return;
    Ref<GameObject> bullet(taken);
    // Off from the fire position, with the muzzle flash.
    const Vector3 fire = FirePoint();
    bullet->GetTransform().SetPosition(fire);
    bullet->SetActive(true);
    if (muzzleEffect) {
        muzzleEffect->GetTransform().SetPosition(fire);
        muzzleEffect->SetActive(true);
    }
    CallIfLive(onBegin);
    // The flight, homing on the target from this frame on.
    co_await Flight(bullet, std::move(target), std::move(targetE), std::move(onHit), isCrit,
                    std::move(onLost), std::move(onAfter), true);
}

Routine BulletControl::Flight(Ref<GameObject> bullet, Ref<Transform> target, Ref<IUnit> targetE,
                              HitAction onHit, bool isCrit, FlightAction onLost, AfterAction onAfter,
                              bool faceSword) {
    bool lost = false;
    Vector3 aim{0, 0, 0};
    // This frame, then once a frame.
    for (;;) {
        // Switched off or destroyed from outside.
        if (!bullet || !bullet->ActiveInHierarchy()) {
            // No hit, no lost callback and no parking here: a bullet switched off from outside
            // already counts as free.
            CallIfLive(onAfter, aim);
            co_return;
        }
        // A target gone or dead is lost for good: the flight never reads the object again, so a unit
        // brought back or an object reused never draws this bullet.
        if (!lost && (!target || UnitGoneOrDead(targetE))) lost = true;
        // Towards the hit position while tracked, the last one read once lost.
        Transform& moving = bullet->GetTransform();
        if (!lost) aim = targetE->GetHitPosition();
        const Vector3 next = MoveTowards(moving.Position(), aim, Time::DeltaTime() * flySpeed);
        moving.SetPosition(next);
        // Measured after the step, so a bullet that arrives this frame ends this frame. The test
        // below is strict: landing exactly on the aim gives 0, which needs a stopDistance above 0
        // to finish.
        const float distance = Vector3::Distance(next, aim);
        // The bullet faces its aim; a sword faces it on the board's plane.
        Vector3 swordAim = aim;
        if (!lost) swordAim.z = 0;
        FaceBullet(bullet.Get(), aim, swordAim, faceSword);
        // Close enough: the flight is over.
        if (distance < stopDistance) {
            Over(bullet.Get(), lost, lost ? nullptr : targetE.Get(), onHit, isCrit, onLost, onAfter);
            co_return;
        }
        co_await NextFrame{};
    }
}

void BulletControl::FaceBullet(GameObject* bullet, Vector3 aim, Vector3 swordAim, bool faceSword) {
    Transform* child = FirstChild(bullet);
    const Vector3 from = bullet->GetTransform().Position();
    // Spinning wins over looking at the aim: both write the first child's z angle, so only one may
    // run.
    if (AutoRotatoin) {
        // A step per frame, at the game's speed.
        if (child) Spin(*child);
    } else if (NeedLookAt && child) {
        LookAt2D(*child, from, aim);
    }
    if (swordLookAt && faceSword)
        if (Transform* sword = bullet->GetTransform().Find("BulletLookAt")) LookAt2D(*sword, from, swordAim);
}

void BulletControl::Over(GameObject* currBullet, bool isLost, IUnit* currHitTarget, const HitAction& onHit,
                         bool isCrit, const FlightAction& onLost, const AfterAction& onAfter) {
    // Read before the callbacks and Park, which can move the bullet.
    const Vector3 at = currBullet->GetTransform().Position();
    if (!isLost) {
        // The hit effect and the hit.
        if (GameObject* hit = GetHitGo()) {
            hit->GetTransform().SetPosition(at);
            hit->SetActive(true);
        }
        CallIfLive(onHit, currHitTarget, 0, isCrit, at);
    } else {
        // Lost on the way: only the lost callback.
        CallIfLive(onLost);
    }
    // Parked now, or after its stay; the after callback.
    Park(currBullet, at, onAfter);
}

// The bullet stays active while it waits, so TakeFree passes over it; the handle is checked again
// because the bullet may be destroyed meanwhile.
Routine BulletControl::Stay(Ref<GameObject> currBullet) {
    co_await WaitForSeconds{stayTime};
    if (!currBullet) co_return;
    currBullet->SetActive(false);
    currBullet->GetTransform().SetPosition(FirePoint());
}

// Without a set-up there is nothing borrowed to return; with DontDestroyBullet set, the borrowed
// objects are left as they are.
void BulletControl::DestroyStep() {
    if (inited && !DontDestroyBullet) ReturnAll();
}

void BulletControl::OnDestroy() {
    DestroyStep();
}
