#include "towers/launchers/BulletTossControl.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace lf;

BulletTossControl::BulletTossControl(const BulletTossControl& other)
    : BulletControl(other),
      flyDuration(other.flyDuration),
      curve(other.curve),
      effDuration(other.effDuration) {}

void BulletTossControl::SetTarget(Vector3 targetPoint, HitAction onHit, bool isCrit, FlightAction onBegin,
                                  FlightAction, AfterAction) {
    // A bullet off from the fire position with the muzzle flash.
    GameObject* taken = GetBulletGo();
    if (!taken) return;
    const Vector3 fire = FirePoint();
    taken->GetTransform().SetPosition(fire);
    taken->SetActive(true);
    if (muzzleEffect) {
        muzzleEffect->GetTransform().SetPosition(fire);
        muzzleEffect->SetActive(true);
    }
    CallIfLive(onBegin);
    // The move, the wait, then the report at the point. The sequence belongs to this launcher: it ends
    // quietly when the launcher goes.
    TweenHandle move = Tweens::Move(&taken->GetTransform(), targetPoint, flyDuration);
    if (!curve.Empty()) move.SetEase(curve);
    Ref<GameObject> bullet(taken);
    Ref<BulletTossControl> self(this);
    Tweens::NewSequence(this)
        .Append(move)
        .AppendInterval(effDuration)
        .AppendCallback([self, bullet, targetPoint, onHit = std::move(onHit), isCrit] {
            if (!self) return;
            if (GameObject* hit = self->GetHitGo()) {
                hit->GetTransform().SetPosition(targetPoint);
                hit->SetActive(true);
            }
            CallIfLive(onHit, static_cast<IUnit*>(nullptr), 0, isCrit, targetPoint);
            if (bullet) bullet->SetActive(false);
        });
}
