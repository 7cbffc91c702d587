/*
 * Strikes along a line after a delay instead of moving a bullet. SetTarget starts a coroutine that
 * shows the optional bullet and the muzzle flash, waits, and asks CastTarget for what lies on the
 * line. The hits are first gathered as unit handles and then reported one by one, because a report
 * can change which units still exist.
 */
#include "towers/launchers/BulletRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using namespace lf;

BulletRaycast::BulletRaycast(const BulletRaycast& other)
    : BulletControl(other),
      waitForRaycast(other.waitForRaycast),
      waitForClose(other.waitForClose),
      bulletWeight(other.bulletWeight),
      bulletDistance(other.bulletDistance) {}

std::vector<RaycastHit2D> BulletRaycast::CastTarget(Vector3 ori, Vector3 dir) {
    // The mask is one bit shifted by the layer's index, so index 8 would give 256. An unknown name
    // gives a negative index, which cannot be shifted by, hence the empty result.
    const int layer = LayerMask::NameToLayer("IUnit");
    if (layer < 0) return {};
    return Physics2D::CircleCastAll(ori.XY(), bulletWeight, dir.XY(), bulletDistance, 1u << layer);
}

void BulletRaycast::SetTarget(bool hasBullet, Vector3 target, HitAction onHit, bool isCrit,
                              FlightAction onBegin, FlightAction, AfterAction) {
    StartCoroutine(SetTargetYiled(hasBullet, target, std::move(onHit), isCrit, std::move(onBegin)));
}

Routine BulletRaycast::SetTargetYiled(bool hasBullet, Vector3 target, HitAction onHit, bool isCrit,
                                      FlightAction onBegin) {
    // The bullet object, when the shot shows one.
    Ref<GameObject> bullet;
    if (hasBullet) {
        GameObject* taken = GetBulletGo();
        if (!taken) co_return;
        bullet = taken;
        const Vector3 fire = FirePoint();
        taken->GetTransform().SetPosition(fire);
        if (Transform* face = FirstChild(taken)) LookAt2D(*face, fire, target);
        taken->SetActive(true);
    }
    // The muzzle flash; the launch is reported.
    if (muzzleEffect) {
        muzzleEffect->GetTransform().SetPosition(FirePoint());
        muzzleEffect->SetActive(true);
    }
    CallIfLive(onBegin);
    // The delay on game time.
    co_await WaitForSeconds{waitForRaycast};
    // The sweep from the fire position; the units are held by handles while the strikes run.
    const Vector3 fire = FirePoint();
    // The fire position was read again after the delay, so a launcher that has moved sweeps from
    // its new place towards the aim given at the shot.
    Vector3 direction = target - fire;
    direction.z = 0;
    std::vector<std::pair<Ref<IUnit>, Vector3>> struck;
    for (const RaycastHit2D& hit : CastTarget(fire, direction.Normalized())) {
        if (!hit.collider) continue;
        IUnit* unit = hit.collider->GetGameObject().GetComponent<IUnit>();
        if (unit) struck.emplace_back(UnitRef(unit), Vector3(hit.point.x, hit.point.y, 0));
    }
    // Each live unit once.
    for (const auto& [unit, point] : struck) {
        // Tested here and not while gathering, since an earlier strike may have killed a later
        // unit: if the report for the first unit also kills the second, the second is skipped.
        if (UnitGoneOrDead(unit)) continue;
        CallIfLive(onHit, unit.Get(), 0, isCrit, point);
        // The callback may have removed the unit, which would leave no hit position to read for
        // the effect.
        if (!unit) continue;
        if (GameObject* effect = GetHitGo()) {
            effect->GetTransform().SetPosition(unit->GetHitPosition());
            effect->SetActive(true);
        }
    }
    // The ray stays a while on game time, then goes off.
    co_await WaitForSeconds{waitForClose};
    // With the default times this comes about 0.6 s after the shot: 0.1 before the sweep and 0.5
    // after it.
    if (bullet) bullet->SetActive(false);
}
