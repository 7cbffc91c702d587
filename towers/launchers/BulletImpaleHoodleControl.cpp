/*
 * Flies one ball in a coroutine that other calls steer through shared members: flyDir and flyDetla
 * are read afresh each frame, so writing them bends, prolongs or ends the flight without
 * restarting it. SetTarget ends the former flight, sets the direction and starts the routine,
 * which takes a ball a frame later and connects its relay to SendDamage. SetTargetContinue works
 * on the ball then held in bulletNow.
 */
#include "towers/launchers/BulletImpaleHoodleControl.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "towers/launchers/BulletTrigger.h"

using namespace lf;

namespace {

// Depth is dropped before normalising, so it takes no share of the unit length: a gap of (3, 4,
// 12) gives (0.6, 0.8, 0).
Vector3 FlatDirection(Vector3 from, Vector3 to) {
    Vector3 gap = to - from;
    gap.z = 0;
    return gap.Normalized();
}

}  // namespace

BulletImpaleHoodleControl::BulletImpaleHoodleControl(const BulletImpaleHoodleControl& other)
    : BulletControl(other), MaxFlyDuration(other.MaxFlyDuration) {}

GameObject* BulletImpaleHoodleControl::GetBulletTriggerGo(BulletTrigger*& relay) {
    relay = nullptr;
    GameObject* ball = TakeFree(bulletEffectList, bulletPrefab, bulletPrefabId_, true);
    if (!ball) return nullptr;
    ball->SetActive(true);
    relay = ball->GetComponent<BulletTrigger>();
    if (!relay) relay = ball->AddComponent<BulletTrigger>();
    return ball;
}

void BulletImpaleHoodleControl::SetTarget(Vector3 targetV3, HoodleHit onHit) {
    // A stopped routine does not reach the lines after its loop, so its ball is switched off and
    // bulletNow emptied here.
    if (flight_.IsRunning()) StopCoroutine(flight_);
    if (bulletNow) bulletNow->SetActive(false);
    targetV3.z = 0;
    flyDir = FlatDirection(GetTransform().Position(), targetV3);
    bulletNow.Reset();
    flyDetla = 0;
    flight_ = StartCoroutine(SetTargetYiled(targetV3, std::move(onHit)));
}

Routine BulletImpaleHoodleControl::SetTargetYiled(Vector3 targetV3, HoodleHit onHit) {
    // One frame, then a ball at the fire position.
    co_await NextFrame{};
    BulletTrigger* relay = nullptr;
    GameObject* taken = GetBulletTriggerGo(relay);
    if (!taken) co_return;
    bulletNow = taken;
    triggerNow = relay;
    taken->GetTransform().SetPosition(FirePoint());
    // Facing its aim, switched on with the muzzle flash.
    useOnHit = std::move(onHit);
    LookAt2D(taken->GetTransform(), taken->GetTransform().Position(), targetV3);
    taken->SetActive(true);
    if (muzzleEffect) muzzleEffect->SetActive(true);
    // Barriers ignored.
    auto stop = std::make_shared<bool>(false);
    relay->SetTriggerAction(HitAction(this, &BulletImpaleHoodleControl::SendDamage),
                            FlightAction(*this, [stop] { *stop = true; }));
    relay->SetVariant(false, FocusBarrierID, true);
    // Along flyDir, which the owner may turn, until its time runs out.
    Ref<GameObject> ball(taken);
    for (;;) {
        // The time is added before the step: with a limit of 5 and frames of 0.5 s the ball steps
        // ten times, and the eleventh pass, at 5.5, ends the flight.
        if (!*stop) flyDetla += Time::DeltaTime();
        if (*stop || flyDetla > MaxFlyDuration || !ball || !ball->ActiveInHierarchy()) break;
        StepStraight(ball->GetTransform(), flyDir);
        co_await NextFrame{};
    }
    // Switched off where it is.
    if (ball) ball->SetActive(false);
    bulletNow.Reset();
}

void BulletImpaleHoodleControl::SetTargetContinue(Vector3 targetV3) {
    flyDetla = 0;
    // During the frame between SetTarget and the taking of the ball bulletNow is empty, so such a
    // call restarts the time but keeps the direction.
    if (bulletNow) flyDir = FlatDirection(bulletNow->GetTransform().Position(), targetV3);
}

void BulletImpaleHoodleControl::SendDamage(IUnit* unit, int type, bool isCrit, Vector3) {
    // The handle is taken before the callback, which may remove the unit; the effect is then left
    // out.
    const Ref<IUnit> struck = UnitRef(unit);
    CallIfLive(useOnHit, unit, type, isCrit);
    if (struck) DisplayHitGo(struck->GetHitPosition());
}

void BulletImpaleHoodleControl::DisplayHitGo(Vector3 position) {
    GameObject* hit = GetHitGo();
    if (!hit) return;
    hit->GetTransform().SetPosition(position);
    hit->SetActive(true);
}
