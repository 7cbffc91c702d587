/*
 * Launches a bullet whose relay is a BulletTriggerOnceHit, then hands the movement and the
 * clean-up to the inherited Fly. The relay's callback and Fly share one stop flag, which is how a
 * contact ends the flight.
 */
#include "towers/launchers/BulletImpaleOnceHitControl.h"

#include "engine/core/Transform.h"
#include "towers/launchers/BulletTriggerOnceHit.h"

using namespace lf;

GameObject* BulletImpaleOnceHitControl::GetBulletTriggerGo(BulletTrigger*& relay) {
    relay = nullptr;
    GameObject* bullet = TakeRelayBullet(true);
    if (bullet) relay = RelayOf<BulletTriggerOnceHit>(*bullet);
    return bullet;
}

Routine BulletImpaleOnceHitControl::SetTargetYiled(Vector3 targetV3, HitAction onHit, bool isCrit,
                                                   FlightAction onBegin, FlightAction, AfterAction onAfter) {
    BulletTrigger* taken = nullptr;
    GameObject* object = GetBulletTriggerGo(taken);
    // The virtual call returns the relay as its base type, but the set-up below needs the derived
    // one; a relay of another type ends the shot here.
    auto* relay = dynamic_cast<BulletTriggerOnceHit*>(taken);
    if (!object || !relay) co_return;
    Ref<GameObject> bullet(object);
    auto stop = std::make_shared<bool>(false);
    useOnHit = std::move(onHit);
    // Measured from the tower, not from the bullet.
    Vector3 direction = targetV3 - GetTransform().Position();
    direction.z = 0;
    direction = direction.Normalized();
    // With the tower at (0, 0), the fire position at (0, 1) and the aim at (4, 0), the direction
    // is (1, 0) and the bullet keeps to y = 1.
    const Vector3 fire = FirePoint();
    bullet->GetTransform().SetPosition(fire);
    if (NeedLookAt)
        if (Transform* child = FirstChild(bullet.Get())) LookAt2D(*child, fire, targetV3);
    bullet->SetActive(true);
    if (muzzleEffect) muzzleEffect->SetActive(true);
    CallIfLive(onBegin);
    // Nothing ignored; any contact stops it at the flight's next step.
    relay->SetTriggerAction(0, HitAction(this, &BulletImpaleControl::SendDamage), Stopper(stop));
    relay->SetVariant(isCrit, FocusBarrierID, false);
    co_await Fly(bullet, stop, direction, std::move(onAfter), AutoRotatoin);
}
