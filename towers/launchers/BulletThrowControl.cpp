#include "towers/launchers/BulletThrowControl.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace lf;

namespace {

// Seconds to cover `distance` at `speed` (none for a speed of 0 or less).
float Duration(float distance, float speed) {
    return speed > 0 ? std::max(0.0f, distance) / speed : 0;
}

TweenHandle Eased(TweenHandle move, const AnimationCurve& curve) {
    if (!curve.Empty()) move.SetEase(curve);
    return move;
}

}  // namespace

BulletThrowControl::BulletThrowControl(const BulletThrowControl& other)
    : BulletControl(other),
      atkInterval(other.atkInterval),
      YOffest(other.YOffest),
      curveY1(other.curveY1),
      curveY2(other.curveY2),
      RandomRadius(other.RandomRadius) {}

Routine BulletThrowControl::SetTargetYiled(Ref<Transform>, Ref<IUnit> targetE, HitAction onHit, bool isCrit,
                                           FlightAction onBegin, FlightAction onLost, AfterAction onAfter) {
    // A bullet at the fire position.
    GameObject* taken = GetBulletGo();
    if (!taken || !targetE) co_return;
    Ref<GameObject> bullet(taken);
    const Vector3 fire = FirePoint();
    bullet->SetActive(true);
    bullet->GetTransform().SetPosition(fire);
    // The landing point, scattered on both axes.
    Vector3 landing = targetE->GetHitPosition();
    landing.x += Random::Range(-RandomRadius, RandomRadius);
    landing.y += Random::Range(-RandomRadius, RandomRadius);
    landing.z = 0;
    // Across at constant speed.
    Transform* moving = &bullet->GetTransform();
    TweenHandle across =
        Tweens::MoveX(moving, landing.x, Duration(Vector3::Distance(fire, landing), flySpeed))
            .SetEase(Ease::Linear);
    // Up to the top of the arc, then down to the landing point.
    const float top = YOffest + std::max(landing.y, fire.y);
    Tweens::NewSequence(moving)
        .Append(Eased(Tweens::MoveY(moving, top, Duration(top - fire.y, flySpeed)), curveY1))
        .Append(Eased(Tweens::MoveY(moving, landing.y, Duration(top - landing.y, flySpeed)), curveY2));
    // The muzzle flash; the launch is reported.
    if (muzzleEffect) {
        muzzleEffect->GetTransform().SetPosition(fire);
        muzzleEffect->SetActive(true);
    }
    CallIfLive(onBegin);
    // Landed, then the wait on game time.
    co_await across.WaitForCompletion();
    co_await WaitForSeconds{atkInterval};
    // Arrived, with no unit: the owner damages the area about the bullet.
    if (!bullet) co_return;
    Over(bullet.Get(), false, nullptr, onHit, isCrit, onLost, onAfter);
}
