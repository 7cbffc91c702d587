/*
 * Runs a shot in steps: take a bullet, reserve it, show the flash, wait, recheck the target, then
 * hand over to the base flight. A switched-off bullet looks free to the taking rule, so the
 * reservation list shared by the waiting shots is what marks it as in use. Each shot adds its
 * bullet before it waits and removes it right after.
 */
#include "towers/launchers/BulletControlWaitForHead.h"

#include <algorithm>

#include "engine/core/Transform.h"

using namespace lf;

// Reservations are left out: they belong to the source's waiting shots, and a copy has none.
BulletControlWaitForHead::BulletControlWaitForHead(const BulletControlWaitForHead& other)
    : BulletControl(other), waitForHead(other.waitForHead) {}

bool BulletControlWaitForHead::Reserved(const GameObject* bullet) const {
    return std::any_of(reserved_.begin(), reserved_.end(),
                       [bullet](const Ref<GameObject>& r) { return r.Get() == bullet; });
}

GameObject* BulletControlWaitForHead::GetBulletGo() {
    // Destroyed entries go first, so the loop below can dereference each one unchecked.
    std::erase_if(bulletEffectList, [](const Ref<GameObject>& go) { return !go; });
    std::erase_if(reserved_, [](const Ref<GameObject>& go) { return !go; });
    for (const Ref<GameObject>& bullet : bulletEffectList)
        if (!bullet->ActiveInHierarchy() && !Reserved(bullet.Get())) return bullet.Get();
    GameObject* bullet = Borrow(bulletPrefab, bulletPrefabId_, false, FirePoint());
    if (!bullet) return nullptr;
    bullet->SetActive(true);
    bulletEffectList.emplace_back(bullet);
    if (AutoRotatoin)
        if (Transform* child = FirstChild(bullet)) child->SetLocalEulerAngles({0, 0, 0});
    return bullet;
}

Routine BulletControlWaitForHead::SetTargetYiled(Ref<Transform> target, Ref<IUnit> targetE, HitAction onHit,
                                                 bool isCrit, FlightAction onBegin, FlightAction onLost,
                                                 AfterAction onAfter) {
    // A bullet, kept off and reserved for this shot during the wait.
    GameObject* taken = GetBulletGo();
    if (!taken) co_return;
    Ref<GameObject> bullet(taken);
    bullet->SetActive(false);
    // Reserved before onBegin runs and before the wait, since another shot of this launcher may
    // start during either.
    reserved_.push_back(bullet);
    // The muzzle flash first.
    const Vector3 fire = FirePoint();
    if (muzzleEffect) {
        muzzleEffect->GetTransform().SetPosition(fire);
        muzzleEffect->SetActive(true);
    }
    CallIfLive(onBegin);
    // The wait, on game time.
    co_await WaitForSeconds{waitForHead};
    // Released ahead of the exits below; an entry left behind would keep this bullet from being
    // taken again.
    std::erase_if(reserved_, [&bullet](const Ref<GameObject>& r) { return !r || r == bullet; });
    if (!bullet) co_return;
    // A target that went during the wait is not flown at.
    if (!target || UnitGoneOrDead(targetE)) {
        CallIfLive(onLost);
        CallIfLive(onAfter, FirePoint());
        co_return;
    }
    // Off from the fire position now.
    bullet->GetTransform().SetPosition(FirePoint());
    // Flight needs a bullet that is already on. Nothing suspends between the release and this
    // line, so no other shot takes it in between.
    bullet->SetActive(true);
    // The base's flight, without the "BulletLookAt" facing.
    co_await Flight(bullet, target, targetE, std::move(onHit), isCrit, std::move(onLost), std::move(onAfter),
                    false);
}
