#include "towers/launchers/BulletTriggerBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void BulletTriggerBomb::Awake() {
    col = GetComponent<lf::Collider2D>();
}

void BulletTriggerBomb::OnTriggerEnter2D(lf::Collider2D* other) {
    // Only an enemy sets it off, and only while armed (several contacts may come in one step).
    if (!other || !other->GetGameObject().CompareTag("Enemy")) return;
    if (col && !col->Enabled()) return;
    // Disarmed at the first contact; after its wait it goes off where it lies.
    if (col) col->SetEnabled(false);
    CallIfLive(actionEnter);
    StartCoroutine(Yield());
}

lf::Routine BulletTriggerBomb::Yield() {
    co_await lf::WaitForSeconds{wait};
    CallIfLive(action, static_cast<IUnit*>(nullptr), 0, false, GetTransform().Position());
}

void BulletTriggerBomb::ReEnter() {
    if (col) col->SetEnabled(true);
}
