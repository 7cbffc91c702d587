/*
 * Runs one attack at a time by triggering an animation on a single reused object instead of flying
 * a bullet. SetTargetYiled waits out a running attack, has GetBuilletGo prepare the object, then
 * holds `atking` for the length of the attack. OnDisable clears that flag because a routine
 * stopped midway does not reach its own reset.
 */
#include "towers/launchers/BulletAnimatorCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "towers/launchers/BulletTrigger.h"

using namespace lf;

BulletAnimatorCollider::BulletAnimatorCollider(const BulletAnimatorCollider& other)
    : BulletControl(other), triggerName(other.triggerName), atkDuration(other.atkDuration) {}

void BulletAnimatorCollider::GetBuilletGo(HitAction onHit) {
    // The animator doubles as the mark of a finished set-up: while none was found, the next call
    // searches again on the object already held.
    if (anim) return;
    GameObject* attacker = attacker_ ? attacker_.Get() : GetBulletGo();
    if (!attacker) return;
    attacker_ = attacker;
    attacker->GetTransform().SetPosition(FirePoint());
    attacker->SetActive(true);
    anim = attacker->GetComponentInChildren<Animator>(true);
    BulletTrigger* relay = attacker->GetComponentInChildren<BulletTrigger>(true);
    if (!relay && attacker->GetComponentInChildren<Collider2D>(true)) {
        Debug::LogWarning("攻击体" + attacker->Name() + "缺少碰撞转发组件，已补上");
        relay =
            attacker->GetComponentInChildren<Collider2D>(true)->GetGameObject().AddComponent<BulletTrigger>();
    }
    relay_ = relay;
    if (relay_) relay_->SetTriggerAction(std::move(onHit), nullptr);
}

void BulletAnimatorCollider::OnDisable() {
    atking = false;
}

Routine BulletAnimatorCollider::WaitForAtkFinish() {
    while (atking)
        co_await NextFrame{};
}

Routine BulletAnimatorCollider::SetTargetYiled(Ref<Transform>, Ref<IUnit>, HitAction onHit, bool,
                                               FlightAction onBegin, FlightAction, AfterAction onAfter) {
    // One attack at a time: a request made while one runs waits for its end.
    if (atking) co_await WaitForAtkFinish();
    // The attacking object; its relay reports this attack's contacts to the one who asked.
    GetBuilletGo(onHit);
    if (!attacker_ || !anim) co_return;
    // Needed from the second attack on: GetBuilletGo returns early by then, and the relay would
    // still report to the first caller.
    if (relay_) relay_->SetTriggerAction(std::move(onHit), nullptr);
    // The attack plays.
    atking = true;
    anim->SetTrigger(triggerName);
    CallIfLive(onBegin);
    // It lasts atkDuration seconds of game time.
    co_await WaitForSeconds{atkDuration};
    // Cleared before the after callback, so a request made from inside it need not wait.
    atking = false;
    CallIfLive(onAfter, Vector3::Zero());
}
