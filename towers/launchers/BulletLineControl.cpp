/*
 * Draws a beam by moving the two end points of its line renderers for a short time, with a hit
 * effect at the far end and a muzzle flash at the near one. Init only stores the templates; each
 * slot borrows its object on first use and keeps it for later shots. SetTargetYiled takes one
 * beam, one hit effect and one flash, updates them each frame and switches them off at the end.
 * DestroyStep gives the kept objects back.
 */
#include "towers/launchers/BulletLineControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "foundation/pools/PoolManager.h"

using namespace lf;

BulletLineControl::BulletLineControl(const BulletLineControl& other)
    : BulletControl(other), duration(other.duration) {}

void BulletLineControl::Init(Ref<GameObject> bulletEffectPrefab, Ref<GameObject> hitEffect, Transform* parent,
                             Transform* fire, float speed, int, int, Ref<GameObject> muzzlePrefab,
                             float stop) {
    // Both counts are ignored, because objects are borrowed one by one when a shot finds its slot
    // empty.
    StoreSetUp(bulletEffectPrefab, hitEffect, muzzlePrefab, parent, fire, speed, stop);
}

GameObject* BulletLineControl::TakeSlot(Ref<GameObject>& first, Ref<GameObject>& second,
                                        const Ref<GameObject>& prefab, int prefabId, bool reset,
                                        const Vector3* at, int& slot) {
    // With beams of 0.65 s, a shot at 0 s takes slot 1, one at 0.3 s takes slot 2, and one at 0.5
    // s takes slot 2 again because slot 1 is still on. Beam, hit effect and flash choose
    // separately, each by its own first object.
    slot = !first || !first->ActiveSelf() ? 1 : 2;
    Ref<GameObject>& chosen = slot == 1 ? first : second;
    if (!chosen) {
        chosen = Borrow(prefab, prefabId, reset, at ? *at : FirePoint());
        if (!chosen) return nullptr;
    }
    chosen->SetActive(true);
    return chosen.Get();
}

GameObject* BulletLineControl::GetBulletGo(std::vector<Ref<LineRenderer>>*& lines) {
    int slot = 0;
    // Both must be read before TakeSlot, which fills an empty slot; afterwards a new object could
    // not be told from a kept one.
    const bool firstIsNew = !Line1, secondIsNew = !Line2;
    const Vector3 origin{0, 0, 0};
    GameObject* beam = TakeSlot(Line1, Line2, bulletPrefab, bulletPrefabId_, true, &origin, slot);
    lines = slot == 1 ? &lines1 : &lines2;
    if (!beam) return nullptr;
    // A beam object new to its slot brings its line renderers.
    if ((slot == 1 && firstIsNew) || (slot == 2 && secondIsNew)) {
        // The list is rebuilt only for a new object, so later shots with the same beam skip the
        // search through its children.
        lines->clear();
        for (LineRenderer* line : beam->GetComponentsInChildren<LineRenderer>(true))
            lines->emplace_back(line);
    }
    return beam;
}

GameObject* BulletLineControl::GetHitGo() {
    int slot = 0;
    return TakeSlot(HitEffect1, HitEffect2, hitEffectPrefab, hitEffectPrefabId_, true, nullptr, slot);
}

GameObject* BulletLineControl::GetMuzzleGo() {
    int slot = 0;
    const Vector3 here = GetTransform().Position();
    return TakeSlot(muzzleEffect1, muzzleEffect2, muzzleEffectPrefab, muzzleEffectPrefabId_, false, &here,
                    slot);
}

Routine BulletLineControl::SetTargetYiled(Ref<Transform>, Ref<IUnit> targetE, HitAction onHit, bool isCrit,
                                          FlightAction, FlightAction, AfterAction) {
    // A beam, its hit effect and muzzle flash.
    std::vector<Ref<LineRenderer>>* lines = nullptr;
    GameObject* beamTaken = GetBulletGo(lines);
    if (!beamTaken) co_return;
    Ref<GameObject> beam(beamTaken);
    Ref<GameObject> hit(GetHitGo());
    Ref<GameObject> muzzle(GetMuzzleGo());
    float timer = 0;
    // The muzzle flash and the beam start at the fire position.
    const Vector3 fire = FirePoint();
    if (muzzle) {
        muzzle->GetTransform().SetPosition(fire);
        muzzle->SetActive(true);
    }
    beam->SetActive(true);
    // Point 0 is written only here, so the near end stays where the fire position was at the shot,
    // even if the tower moves.
    for (const Ref<LineRenderer>& line : *lines)
        if (line) line->SetPosition(0, fire);
    Vector3 aim{0, 0, 0};
    bool hitDone = false;
    // This frame, then once a frame: the far end follows the target while its object exists, and stays
    // at the last point read once it is gone.
    while (timer < duration) {
        // The time is added before drawing, so with a duration of 0.65 and frames of 0.25 s the
        // beam is updated at 0.25, 0.5 and 0.75 and goes off in the fourth frame. A duration of 0
        // skips the loop and the strike with it.
        timer += Time::DeltaTime();
        if (targetE) aim = targetE->GetHitPosition();
        for (const Ref<LineRenderer>& line : *lines)
            if (line) line->SetPosition(1, aim);
        if (hit) hit->GetTransform().SetPosition(aim);
        // The flag limits the loop to one strike. The callback may remove the target, and the
        // following frames then keep the last aim.
        if (targetE && !hitDone) {
            CallIfLive(onHit, targetE.Get(), 0, isCrit, aim);
            hitDone = true;
        }
        co_await NextFrame{};
    }
    // At its end the beam, the hit and the muzzle effects go off.
    if (beam) beam->SetActive(false);
    if (hit) hit->SetActive(false);
    if (muzzle) muzzle->SetActive(false);
}

void BulletLineControl::DestroyStep() {
    if (!inited) return;
    PoolManager* pool = PoolManager::Instance();
    // Each slot is paired with the id of the prefab it was borrowed under, which the pool needs to
    // take it back. Pointers are used so that the reset below empties the members themselves.
    const std::pair<Ref<GameObject>*, int> slots[] = {{&HitEffect1, hitEffectPrefabId_},
                                                      {&Line1, bulletPrefabId_},
                                                      {&muzzleEffect1, muzzleEffectPrefabId_},
                                                      {&HitEffect2, hitEffectPrefabId_},
                                                      {&Line2, bulletPrefabId_},
                                                      {&muzzleEffect2, muzzleEffectPrefabId_}};
    for (const auto& [slot, prefabId] : slots) {
        if (!*slot) continue;
        if (pool)
            pool->RecycleBullet(prefabId, slot->Get(), false);
        else
            Destroy(slot->Get());
        // An emptied slot is passed over by a second call, so no object is given back twice.
        slot->Reset();
    }
}
