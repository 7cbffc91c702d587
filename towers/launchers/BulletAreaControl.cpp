#include "towers/launchers/BulletAreaControl.h"

#include "engine/core/Transform.h"

using namespace lf;

BulletAreaControl::BulletAreaControl(const BulletAreaControl& other)
    : BulletControl(other),
      damageHitTime(other.damageHitTime),
      effDuration(other.effDuration),
      currScale(other.currScale) {}

void BulletAreaControl::ApplyScale(GameObject& blast) const {
    // A flat scale; the depth stays 1 so that the blast's transform keeps an inverse.
    blast.GetTransform().SetLocalScale({currScale, currScale, 1});
}

GameObject* BulletAreaControl::GetBulletGo() {
    // Only a launcher set up with at least one blast object shows blasts.
    if (bulletEffectList.empty()) return nullptr;
    GameObject* blast = TakeFree(bulletEffectList, bulletPrefab, bulletPrefabId_, false);
    if (blast) ApplyScale(*blast);
    return blast;
}

void BulletAreaControl::SetBoomScale(float scale) {
    currScale = scale;
    for (const Ref<GameObject>& blast : bulletEffectList)
        if (blast) ApplyScale(*blast);
}

void BulletAreaControl::SetTarget(const std::vector<Ref<IUnit>>&, AreaHitAction onHit, bool isCrit,
                                  FlightAction onBegin, FlightAction, AfterAction onAfter) {
    StartCoroutine(SetTargetYiled(std::move(onHit), isCrit, std::move(onBegin), std::move(onAfter)));
}

Routine BulletAreaControl::SetTargetYiled(AreaHitAction onHit, bool isCrit, FlightAction onBegin,
                                          AfterAction onAfter) {
    // A blast object, or only the after callback.
    GameObject* taken = GetBulletGo();
    if (!taken) {
        CallIfLive(onAfter, FirePoint());
        co_return;
    }
    Ref<GameObject> blast(taken);
    // Shown at the fire position with the muzzle flash.
    blast->GetTransform().SetPosition(FirePoint());
    blast->SetActive(true);
    if (muzzleEffect) muzzleEffect->SetActive(true);
    CallIfLive(onBegin);
    // The report after the damage delay (in the launch frame for a delay of 0).
    co_await WaitForSeconds{damageHitTime};
    if (!blast) co_return;
    CallIfLive(onHit, static_cast<IUnit*>(nullptr), 0, isCrit, &blast->GetTransform());
    // Shown a while longer, then switched off where it is.
    co_await WaitForSeconds{effDuration};
    const Vector3 at = blast ? blast->GetTransform().Position() : FirePoint();
    if (blast) blast->SetActive(false);
    CallIfLive(onAfter, at);
}

void BulletAreaControl::DisplayBulletGo(Vector3 position) {
    GameObject* blast = GetBulletGo();
    if (!blast) return;
    blast->GetTransform().SetPosition(position);
    blast->SetActive(true);
}

void BulletAreaControl::DisplayHitGo(Vector3 position) {
    GameObject* hit = GetHitGo();
    if (!hit) return;
    hit->GetTransform().SetPosition(position);
    hit->SetActive(true);
}
