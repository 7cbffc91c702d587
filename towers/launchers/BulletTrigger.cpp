#include "towers/launchers/BulletTrigger.h"

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void BulletTrigger::SetVariant(bool crit, int focusBarrierID, bool withoutBarrier) {
    isCrit = crit;
    FocusBarrierID = focusBarrierID;
    noBarrier = withoutBarrier;
}

void BulletTrigger::SetTriggerAction(HitAction hit, FlightAction actionHitBarrier) {
    action = std::move(hit);
    actionHit = std::move(actionHitBarrier);
}

IUnit* BulletTrigger::UnitOf(lf::Collider2D* other) {
    return other ? other->GetGameObject().GetComponent<IUnit>() : nullptr;
}

void BulletTrigger::OnTriggerEnter2D(lf::Collider2D* other) {
    // The unit there; a barrier is not seen at all while barriers are ignored.
    IUnit* unit = UnitOf(other);
    if (noBarrier && dynamic_cast<Barrier*>(unit)) return;
    // The contact is reported to the launcher.
    CallIfLive(action, unit, 0, isCrit, GetTransform().Position());
    // The focused barrier also stops what carries the relay, after its report.
    if (actionHit && unit && UnitId(unit) == FocusBarrierID) CallIfLive(actionHit);
}
