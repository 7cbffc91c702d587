#include "towers/kinds/TowerRaycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletRaycast.h"

using namespace lf;

namespace {

Vector3 Turned(Vector3 v, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

}  // namespace

void TowerRaycast::SetUpRay(BulletRaycast& ray) {
    if (!useData) return;
    ray.bulletWeight = LevelValueOf(&TowerData::value1List, ray.bulletWeight, "value1List");
    ray.bulletDistance = LevelValueOf(&TowerData::value2List, ray.bulletDistance, "value2List");
    InitLauncher(ray, 1, 3, true);
}

void TowerRaycast::InitBulletControl() {
    // Width and length are set here only, from the level the tower was built at.
    bulletRaycast = dynamic_cast<BulletRaycast*>(bulletControl.Get());
    if (bulletRaycast) SetUpRay(*bulletRaycast);
}

void TowerRaycast::InitSuperPowerBullet() {
    for (Ref<BulletRaycast>* side : {&bullet2, &bullet3}) {
        *side = GetGameObject().AddComponent<BulletRaycast>();
        SetUpRay(**side);
    }
}

Routine TowerRaycast::AimAt(float intervalWait, Aim& aim) {
    aim.found = false;
    // The base loop's holds, interval and search.
    Ref<IUnit> target;
    co_await WaitForTarget(intervalWait, target);
    if (!target) co_return;
    // Turn, play, keep the aimed point, wind up on game time.
    TurnFace(target.Get());
    PuppetAtk();
    aim.point = target->GetHitPosition();
    aim.found = true;
    co_await WaitForSeconds{useData ? useData->attackReadyDuration : 0};
}

bool TowerRaycast::FirstRay(Vector3 point) {
    ActionAtkAnimBegin();
    attackReady = false;
    const bool isCrit = GetCrit();
    if (bulletRaycast)
        bulletRaycast->SetTarget(true, point, HitCallback(), isCrit, nullptr, nullptr, nullptr);
    return isCrit;
}

Routine TowerRaycast::Fight() {
    while (running) {
        const float windUp = useData ? useData->attackReadyDuration : 0;
        Aim aim;
        co_await AimAt(std::max(attackInterval - windUp, windUp), aim);
        if (!aim.found) continue;
        // One crit roll for every ray of the attack.
        const bool isCrit = FirstRay(aim.point);
        // The side rays, as far from the tower as the aimed point.
        if (ChanceRoll() < spPercent) {
            const Vector3 from = GetTransform().Position();
            const Vector3 d = aim.point - from;
            if (bullet2)
                bullet2->SetTarget(true, from + Turned(d, 30), HitCallback(), isCrit, nullptr, nullptr,
                                   nullptr);
            if (bullet3)
                bullet3->SetTarget(true, from + Turned(d, -30), HitCallback(), isCrit, nullptr, nullptr,
                                   nullptr);
        }
        AtkSound();
        ActionAtkAnimCompleted();
    }
}
