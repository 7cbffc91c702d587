#include "towers/launchers/BulletImpaleControl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "towers/launchers/BulletTrigger.h"
#include "towers/launchers/BulletTriggerOnceHit.h"

using namespace lf;

namespace {

void ClearTrail(GameObject& bullet) {
    if (auto* trail = bullet.GetComponent<TrailRenderer>()) trail->Clear();
}

}  // namespace

BulletImpaleControl::BulletImpaleControl(const BulletImpaleControl& other)
    : BulletControl(other), MaxFlyDuration(other.MaxFlyDuration), StopLookAt(other.StopLookAt) {}

template <class Relay>
Relay* BulletImpaleControl::RelayOf(GameObject& bullet) {
    if (auto* relay = bullet.GetComponent<Relay>()) return relay;
    Debug::LogWarning("子弹" + bullet.Name() + "缺少碰撞转发组件，已补上");
    return bullet.AddComponent<Relay>();
}

template BulletTrigger* BulletImpaleControl::RelayOf<BulletTrigger>(GameObject&);
template BulletTriggerOnceHit* BulletImpaleControl::RelayOf<BulletTriggerOnceHit>(GameObject&);

GameObject* BulletImpaleControl::TakeRelayBullet(bool resetRotation) {
    const std::size_t before = bulletEffectList.size();
    GameObject* bullet = TakeFree(bulletEffectList, bulletPrefab, bulletPrefabId_, true);
    if (!bullet) return nullptr;
    // A new bullet starts unturned.
    if (resetRotation && bulletEffectList.size() > before)
        bullet->GetTransform().SetLocalEulerAngles({0, 0, 0});
    bullet->SetActive(true);
    return bullet;
}

GameObject* BulletImpaleControl::GetBulletTriggerGo(BulletTrigger*& relay) {
    relay = nullptr;
    GameObject* bullet = TakeRelayBullet(false);
    if (bullet) relay = RelayOf<BulletTrigger>(*bullet);
    return bullet;
}

void BulletImpaleControl::SetTarget(Transform* target, IUnit* targetE, HitAction onHit, bool isCrit,
                                    FlightAction onBegin, FlightAction onLost, AfterAction onAfter) {
    // The aim is read once; the spear never follows the unit.
    Vector3 aim;
    if (targetE)
        aim = targetE->GetHitPosition();
    else if (target)
        aim = target->Position();
    else
        return;
    SetTarget(aim, std::move(onHit), isCrit, std::move(onBegin), std::move(onLost), std::move(onAfter));
}

void BulletImpaleControl::SetTarget(Vector3 targetV3, HitAction onHit, bool isCrit, FlightAction onBegin,
                                    FlightAction onLost, AfterAction onAfter) {
    StartCoroutine(SetTargetYiled(targetV3, std::move(onHit), isCrit, std::move(onBegin), std::move(onLost),
                                  std::move(onAfter)));
}

FlightAction BulletImpaleControl::Stopper(const std::shared_ptr<bool>& stop) {
    return FlightAction(*this, [stop] { *stop = true; });
}

Routine BulletImpaleControl::SetTargetYiled(Vector3 targetV3, HitAction onHit, bool isCrit,
                                            FlightAction onBegin, FlightAction, AfterAction onAfter) {
    // A bullet and its relay.
    BulletTrigger* relay = nullptr;
    GameObject* taken = GetBulletTriggerGo(relay);
    if (!taken) co_return;
    Ref<GameObject> bullet(taken);
    // A fresh stop flag and trail; the latest shot's callback; the bullet faces its aim.
    auto stop = std::make_shared<bool>(false);
    ClearTrail(*bullet);
    useOnHit = std::move(onHit);
    const Vector3 fire = FirePoint();
    if (!StopLookAt) LookAt2D(bullet->GetTransform(), bullet->GetTransform().Position(), targetV3);
    // Off from the fire position.
    bullet->GetTransform().SetPosition(fire);
    bullet->SetActive(true);
    if (muzzleEffect) muzzleEffect->SetActive(true);
    CallIfLive(onBegin);
    // The relay reports to this launcher; the focused barrier stops the spear.
    relay->SetTriggerAction(HitAction(this, &BulletImpaleControl::SendDamage), Stopper(stop));
    relay->SetVariant(isCrit, FocusBarrierID, false);
    // The spear flies straight along the board's plane towards the target's point.
    Vector3 direction = targetV3 - fire;
    direction.z = 0;
    co_await Fly(bullet, stop, direction.Normalized(), std::move(onAfter), false);
}

Routine BulletImpaleControl::Fly(Ref<GameObject> bullet, std::shared_ptr<bool> stop, Vector3 direction,
                                 AfterAction onAfter, bool spin) {
    float flown = 0;
    Vector3 last = bullet ? bullet->GetTransform().Position() : FirePoint();
    // In the launch frame, then once a frame, on game time.
    for (;;) {
        if (*stop) break;
        flown += Time::DeltaTime();
        if (flown > MaxFlyDuration) break;
        if (!bullet || !bullet->ActiveInHierarchy()) break;
        last = StepStraight(bullet->GetTransform(), direction);
        if (spin)
            if (Transform* child = FirstChild(bullet.Get())) Spin(*child);
        co_await NextFrame{};
    }
    // Taken back to the fire position; the after callback gets where it was.
    if (bullet) {
        last = bullet->GetTransform().Position();
        bullet->SetActive(false);
        bullet->GetTransform().SetPosition(FirePoint());
        ClearTrail(*bullet);
    }
    CallIfLive(onAfter, last);
}

void BulletImpaleControl::SendDamage(IUnit* unit, int type, bool isCrit, Vector3 bulletV3) {
    // The unit is read through a handle: the hit callback may have removed it.
    const Ref<IUnit> struck = UnitRef(unit);
    CallIfLive(useOnHit, unit, type, isCrit, bulletV3);
    if (struck) DisplayHitGo(struck->GetHitPosition());
}

void BulletImpaleControl::DisplayHitGo(Vector3 position) {
    GameObject* hit = GetHitGo();
    if (!hit) return;
    hit->GetTransform().SetPosition(position);
    hit->SetActive(true);
}
