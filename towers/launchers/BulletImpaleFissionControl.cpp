#include "towers/launchers/BulletImpaleFissionControl.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "towers/launchers/BulletTriggerOnceHit.h"

using namespace lf;

BulletImpaleFissionControl::BulletImpaleFissionControl(const BulletImpaleFissionControl& other)
    : BulletImpaleControl(other), childBulletPrefab(other.childBulletPrefab) {}

void BulletImpaleFissionControl::Init(Ref<GameObject> bulletEffectPrefab, Ref<GameObject> hitEffect,
                                      Transform* parent, Transform* fire, float speed, int bulletCount,
                                      int hitCount, Ref<GameObject> muzzlePrefab, float stop) {
    // A second set-up gives back the children of the first.
    if (inited) GiveBack(childBulletEffectList, childPrefabId_);
    BulletImpaleControl::Init(std::move(bulletEffectPrefab), std::move(hitEffect), parent, fire, speed,
                              bulletCount, hitCount, std::move(muzzlePrefab), stop);
    childPrefabId_ = childBulletPrefab ? childBulletPrefab->GetInstanceID() : 0;
    childBulletEffectList.clear();
}

void BulletImpaleFissionControl::DestroyStep() {
    BulletImpaleControl::DestroyStep();
    if (inited) GiveBack(childBulletEffectList, childPrefabId_);
}

void BulletImpaleFissionControl::SendDamage(IUnit* unit, int type, bool isCrit, Vector3 bulletV3) {
    // The pierced unit's id is taken now: the report may remove the unit.
    const int parentId = UnitId(unit);
    BulletImpaleControl::SendDamage(unit, type, isCrit, bulletV3);
    if (unit) StartCoroutine(SetChildBullet(parentId, isCrit, bulletV3));
}

GameObject* BulletImpaleFissionControl::GetChildBulletGo(BulletTriggerOnceHit*& relay, Vector3 bulletV3) {
    relay = nullptr;
    GameObject* child = TakeFree(childBulletEffectList, childBulletPrefab, childPrefabId_, true);
    if (!child) return nullptr;
    child->GetTransform().SetPosition(bulletV3);
    child->SetActive(true);
    relay = RelayOf<BulletTriggerOnceHit>(*child);
    return child;
}

Routine BulletImpaleFissionControl::SetChildBullet(int parentId, bool isCrit, Vector3 bulletV3) {
    // A child at the point of the piercing.
    BulletTriggerOnceHit* relay = nullptr;
    GameObject* taken = GetChildBulletGo(relay, bulletV3);
    if (!taken) co_return;
    Ref<GameObject> child(taken);
    // It passes the unit that spawned it and stops at its first other contact.
    auto stop = std::make_shared<bool>(false);
    relay->SetTriggerAction(parentId, HitAction(this, &BulletImpaleFissionControl::SendChildDamage),
                            FlightAction(*this, [stop, child] {
                                *stop = true;
                                if (child) child->SetActive(false);
                            }));
    relay->SetVariant(isCrit, 0, false);
    // A whole random number of degrees from straight up.
    const float angle = static_cast<float>(Random::Range(0, 360)) * Mathf::Deg2Rad;
    const Vector3 direction{-std::sin(angle), std::cos(angle), 0};
    // This frame, then once a frame.
    float flown = 0;
    for (;;) {
        if (!*stop) flown += Time::DeltaTime();
        if (*stop || flown > MaxFlyDuration || !child || !child->ActiveInHierarchy()) break;
        StepStraight(child->GetTransform(), direction);
        co_await NextFrame{};
    }
    // A spent child is switched off and parked at the fire position for its next use.
    if (child) {
        child->SetActive(false);
        child->GetTransform().SetPosition(FirePoint());
    }
}

void BulletImpaleFissionControl::SendChildDamage(IUnit* unit, int type, bool isCrit, Vector3 bulletV3) {
    const Ref<IUnit> struck = UnitRef(unit);
    CallIfLive(onHitChild, unit, type, isCrit, bulletV3);
    if (struck) DisplayHitGo(struck->GetHitPosition());
}
