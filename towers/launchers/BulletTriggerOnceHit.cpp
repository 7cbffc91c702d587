/*
 * Hands trigger contacts to the launcher's callbacks in a fixed order, the report first and the
 * after-contact callback second.
 */
#include "towers/launchers/BulletTriggerOnceHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void BulletTriggerOnceHit::SetVariant(bool crit, int focusBarrierID, bool withoutBarrier) {
    BulletTrigger::SetVariant(crit, focusBarrierID, withoutBarrier);
}

// The inherited two-argument form leaves ignoreId as it was, so an object sent out through that
// form keeps its earlier ignored id.
void BulletTriggerOnceHit::SetTriggerAction(int ignoreID, HitAction hit, FlightAction afterContact) {
    ignoreId = ignoreID;
    action = std::move(hit);
    actionHit = std::move(afterContact);
}

void BulletTriggerOnceHit::OnTriggerEnter2D(lf::Collider2D* other) {
    // The ignored collider passes unseen.
    if (other && other->GetGameObject().GetTransform().GetInstanceID() == ignoreId) return;
    // The report, then the after-contact callback.
    CallIfLive(action, UnitOf(other), 0, isCrit, GetTransform().Position());
    CallIfLive(actionHit);
}
