/*
 * Turns one arrival into several flights. The base flight ends in Over, which passes the struck
 * unit to SetChildBullet; that draws the targets and starts one SetTargetSimple coroutine for
 * each. Children are taken from lists and pool queues of their own, whose ids Init must store
 * before anything is borrowed or given back. A child ends by itself and reports through its own
 * callback without passing through Over, so it never splits again.
 */
#include "towers/launchers/BulletFissionControl.h"

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

using namespace lf;

namespace {

// Starts one child towards each of up to `count` units drawn from `candidates` (each drawn once).
template <class Unit, class Launch>
void DrawTargets(std::vector<Ref<Unit>> candidates, int count, Launch launch) {
    // Destroyed units are dropped first so that they don't use up draws. The vector is this
    // function's own copy, so erasing from it leaves the caller's list whole.
    std::erase_if(candidates, [](const Ref<Unit>& unit) { return !unit; });
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        // The upper bound is exclusive: with 3 candidates and a count of 2, the first index is 0
        // to 2 and the second 0 to 1. With 1 candidate the loop ends after one child.
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        launch(UnitRef(candidates[static_cast<std::size_t>(pick)].Get()));
        candidates.erase(candidates.begin() + pick);
    }
}

}  // namespace

// The child lists, their queue ids and onHitChild are not carried over: Init derives the ids
// again, and the owner has to write the callback on the copy.
BulletFissionControl::BulletFissionControl(const BulletFissionControl& other)
    : BulletControl(other),
      childBulletPrefab(other.childBulletPrefab),
      childHitPrefab(other.childHitPrefab),
      fissionCount(other.fissionCount) {}

void BulletFissionControl::Init(Ref<GameObject> bulletEffectPrefab, Ref<GameObject> hitEffect,
                                Transform* parent, Transform* fire, float speed, int bulletCount,
                                int hitCount, Ref<GameObject> muzzlePrefab, float stop) {
    // A repeated set-up gives the old children back before the ids below are overwritten;
    // afterwards they would go to the queues of the new templates.
    if (inited) {
        GiveBack(childBulletEffectList, childPrefabId_);
        GiveBack(childHitEffectList, childHitPrefabId_);
    }
    BulletControl::Init(std::move(bulletEffectPrefab), std::move(hitEffect), parent, fire, speed, bulletCount,
                        hitCount, std::move(muzzlePrefab), stop);
    childPrefabId_ = childBulletPrefab ? childBulletPrefab->GetInstanceID() : 0;
    childHitPrefabId_ = childHitPrefab ? childHitPrefab->GetInstanceID() : 0;
    childBulletEffectList.clear();
    childHitEffectList.clear();
}

void BulletFissionControl::Over(GameObject* currBullet, bool isLost, IUnit* currHitTarget,
                                const HitAction& onHit, bool isCrit, const FlightAction& onLost,
                                const AfterAction& onAfter) {
    // Read before anything else runs, because Park can move the bullet back to the fire position.
    const Vector3 at = currBullet->GetTransform().Position();
    if (!isLost) {
        // Two hit effects, the children (before the main hit), then the main hit.
        if (GameObject* hit = GetHitGo()) {
            hit->GetTransform().SetPosition(at);
            hit->SetActive(true);
        }
        // The first effect is already on, so the taking rule passes over it and this call shows a
        // second object.
        DisplayHitGo(at);
        // Held as a handle because a child may arrive in its launch frame and its callback may
        // remove this unit; the main hit then gets none instead of a stale pointer.
        const Ref<IUnit> struck = UnitRef(currHitTarget);
        SetChildBullet(currHitTarget, 0, isCrit, at);
        CallIfLive(onHit, struck.Get(), 0, isCrit, at);
    } else {
        // Lost on the way: only the lost callback.
        CallIfLive(onLost);
    }
    // Parked now, or after its stay; the after callback.
    Park(currBullet, at, onAfter);
}

void BulletFissionControl::SetChildBullet(IUnit* unit, int, bool isCrit, Vector3 bulletV3) {
    if (!unit) return;
    const auto launch = [this, bulletV3, isCrit](Ref<IUnit> target) {
        StartCoroutine(SetTargetSimple(bulletV3, std::move(target), isCrit));
    };
    // The struck unit's type picks the candidates: whatever is not a Barrier counts as an enemy.
    if (!dynamic_cast<Barrier*>(unit)) {
        // An enemy: any live enemy of the board, the struck one included.
        if (EnemyManager* spawner = EnemyManager::Instance())
            DrawTargets(spawner->GetTotalEnemyTarget(), fissionCount, launch);
        return;
    }
    // A barrier: the battle's standing barriers.
    listB.clear();
    // Without a stage manager the list stays empty and no child starts.
    if (StageManager* stage = StageManager::Instance()) listB = stage->barrierList;
    DrawTargets(listB, fissionCount, launch);
}

Routine BulletFissionControl::SetTargetSimple(Vector3 bulletV3, Ref<IUnit> targetE, bool isCrit) {
    // A child bullet from the pool at the split point.
    GameObject* taken = GetChildBulletGo(bulletV3);
    if (!taken) co_return;
    Ref<GameObject> child(taken);
    // It homes on the target as a main bullet does.
    bool lost = false;
    // When the target is already gone, the aim is the split point itself, so the child arrives on
    // its first pass and shows only its hit effect.
    Vector3 aim = targetE ? targetE->GetHitPosition() : bulletV3;
    // This frame, then once a frame, as the base flight.
    for (;;) {
        // A child destroyed or switched off from outside ends here, with neither report nor
        // effect.
        if (!child || !child->ActiveInHierarchy()) co_return;
        // Once set, the flag stays set, so a reused unit is not picked up again and the aim keeps
        // its last value.
        if (!lost && UnitGoneOrDead(targetE)) lost = true;
        if (!lost) aim = targetE->GetHitPosition();
        Transform& moving = child->GetTransform();
        // At speed 5 and a frame of 0.02 s the step is 0.1. From 0.25 away the child is at 0.15,
        // then at 0.05, which is under a stop distance of 0.1 and counts as arrived.
        const Vector3 next = MoveTowards(moving.Position(), aim, Time::DeltaTime() * flySpeed);
        moving.SetPosition(next);
        if (Transform* face = FirstChild(child.Get())) {
            if (AutoRotatoin)
                Spin(*face);
            else if (NeedLookAt)
                LookAt2D(*face, next, aim);
        }
        // Arrived: the child's report while tracked, its hit effect in every case.
        if (Vector3::Distance(next, aim) < stopDistance) {
            if (!lost) CallIfLive(onHitChild, targetE.Get(), 0, isCrit, next);
            GetChildHitGo(next);
            // Tested again because the callback above may have destroyed the child. It stays where
            // it landed, since the next take moves it.
            if (child) child->SetActive(false);
            co_return;
        }
        co_await NextFrame{};
    }
}

GameObject* BulletFissionControl::TakeChild(std::vector<Ref<GameObject>>& list, const Ref<GameObject>& prefab,
                                            int prefabId, bool resetRotation, Vector3 at) {
    // A reused entry comes back still off at its old place, a new one already on at the fire
    // position; moving and switching on here brings both to the same state.
    GameObject* taken = TakeFree(list, prefab, prefabId, resetRotation);
    if (!taken) return nullptr;
    taken->GetTransform().SetPosition(at);
    taken->SetActive(true);
    return taken;
}

GameObject* BulletFissionControl::GetChildBulletGo(Vector3 bulletV3) {
    return TakeChild(childBulletEffectList, childBulletPrefab, childPrefabId_, true, bulletV3);
}

GameObject* BulletFissionControl::GetChildHitGo(Vector3 bulletV3) {
    return TakeChild(childHitEffectList, childHitPrefab, childHitPrefabId_, false, bulletV3);
}

void BulletFissionControl::DisplayHitGo(Vector3 position) {
    GameObject* hit = GetHitGo();
    if (!hit) return;
    hit->GetTransform().SetPosition(position);
    hit->SetActive(true);
}

void BulletFissionControl::DestroyStep() {
    // Tested ahead of the base's step too, so a launcher that keeps its bullets gives back neither
    // main nor child objects.
    if (!inited || DontDestroyBullet) return;
    BulletControl::DestroyStep();
    GiveBack(childBulletEffectList, childPrefabId_);
    GiveBack(childHitEffectList, childHitPrefabId_);
}
