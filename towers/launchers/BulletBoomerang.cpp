#include "towers/launchers/BulletBoomerang.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "towers/launchers/BulletTrigger.h"

using namespace lf;

namespace {

void ClearTrail(GameObject& bullet) {
    if (auto* trail = bullet.GetComponent<TrailRenderer>()) trail->Clear();
}

// Turns a transform about `centre` around the view axis by `degrees`: its position on the circle and its
// own facing alike.
void TurnAbout(Transform& moving, Vector3 centre, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vector3 at = moving.Position();
    const float dx = at.x - centre.x, dy = at.y - centre.y;
    moving.SetPosition({centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, at.z});
    Vector3 euler = moving.EulerAngles();
    euler.z += degrees;
    moving.SetEulerAngles(euler);
}

}  // namespace

BulletBoomerang::BulletBoomerang(const BulletBoomerang& other)
    : BulletControl(other), distanceEach(other.distanceEach), negative(other.negative) {}

void BulletBoomerang::Init(Ref<GameObject> bulletEffectPrefab, Ref<GameObject> hitEffect, Transform* parent,
                           Transform* fire, float speed, int bulletCount, int hitCount,
                           Ref<GameObject> muzzlePrefab, float stop) {
    BulletControl::Init(std::move(bulletEffectPrefab), std::move(hitEffect), parent, fire, speed, bulletCount,
                        hitCount, std::move(muzzlePrefab), stop);
    targetSet.clear();
}

GameObject* BulletBoomerang::GetBulletTriggerGo(BulletTrigger*& relay) {
    relay = nullptr;
    GameObject* bullet = TakeFree(bulletEffectList, bulletPrefab, bulletPrefabId_, true);
    if (!bullet) return nullptr;
    bullet->SetActive(true);
    relay = bullet->GetComponent<BulletTrigger>();
    if (!relay) {
        Debug::LogWarning("子弹" + bullet->Name() + "缺少碰撞转发组件，已补上");
        relay = bullet->AddComponent<BulletTrigger>();
    }
    return bullet;
}

void BulletBoomerang::SetTarget(Vector3 targetV3, IUnit*, HitAction onHit, bool isCrit, FlightAction onBegin,
                                FlightAction, FlightAction onAfter) {
    StartCoroutine(
        SetTargetYiled(targetV3, std::move(onHit), isCrit, std::move(onBegin), std::move(onAfter)));
}

Vector3 BulletBoomerang::CircleCentre(Vector3 fire, Vector3 aim) {
    Vector3 gap = aim - fire;
    gap.z = 0;
    const float distance = gap.Magnitude();
    if (distance >= kMinRadius) return {(fire.x + aim.x) / 2, (fire.y + aim.y) / 2, fire.z};
    // A throw at the fire position itself has no direction of its own: it goes to the right, so that the
    // bullet still flies its circle instead of turning on the spot.
    const Vector3 direction = distance > 1e-6f ? gap * (1 / distance) : Vector3::Right();
    return {fire.x + direction.x * kMinRadius, fire.y + direction.y * kMinRadius, fire.z};
}

Routine BulletBoomerang::SetTargetYiled(Vector3 targetV3, HitAction onHit, bool isCrit, FlightAction onBegin,
                                        FlightAction onAfter) {
    // A bullet and its relay, a fresh trail, then one frame.
    BulletTrigger* relay = nullptr;
    GameObject* taken = GetBulletTriggerGo(relay);
    if (!taken) co_return;
    Ref<GameObject> bullet(taken);
    Ref<BulletTrigger> relayRef(relay);
    ClearTrail(*bullet);
    co_await NextFrame{};
    if (!bullet) co_return;
    // The latest throw's callback; off from the fire position with the muzzle flash.
    useOnHit = std::move(onHit);
    const Vector3 fire = FirePoint();
    bullet->GetTransform().SetPosition(fire);
    bullet->SetActive(true);
    if (muzzleEffect) muzzleEffect->SetActive(true);
    CallIfLive(onBegin);
    targetSet.clear();
    // The relay reports to this launcher; barriers are struck, and nothing stops the throw.
    if (relayRef) {
        relayRef->SetTriggerAction(HitAction(this, &BulletBoomerang::SendDamage), nullptr);
        relayRef->SetVariant(isCrit, 0, false);
    }
    // One full turn about the circle's centre.
    const Vector3 centre = CircleCentre(fire, targetV3);
    float timeLeft = kThrowDuration;
    const float speed = negative ? -kTurnSpeed : kTurnSpeed;
    // This frame, then once a frame, on game time.
    while (timeLeft > 0) {
        if (!bullet) co_return;
        const float dt = Time::DeltaTime();
        TurnAbout(bullet->GetTransform(), centre, speed * dt);
        timeLeft -= dt;
        co_await NextFrame{};
    }
    // Back at the fire position.
    if (!bullet) co_return;
    bullet->SetActive(false);
    bullet->GetTransform().SetPosition(FirePoint());
    ClearTrail(*bullet);
    CallIfLive(onAfter);
}

void BulletBoomerang::SendDamage(IUnit* unit, int type, bool isCrit, Vector3 bulletV3) {
    // A live unit, once per throw.
    if (!unit || unit->IsDead()) return;
    if (!targetSet.insert(UnitId(unit)).second) return;
    // The hit, then its effect at the unit (read through a handle: the hit may have removed it).
    const Ref<IUnit> struck = UnitRef(unit);
    const Vector3 at = unit->GetHitPosition();
    CallIfLive(useOnHit, unit, type, isCrit, bulletV3);
    DisplayHitGo(struck ? struck->GetHitPosition() : at);
}

void BulletBoomerang::DisplayHitGo(Vector3 position) {
    GameObject* hit = GetHitGo();
    if (!hit) return;
    hit->GetTransform().SetPosition(position);
    hit->SetActive(true);
}
