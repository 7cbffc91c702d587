#include "towers/kinds/TowerFission.h"

#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletFissionControl.h"

using namespace lf;

void TowerFission::SetFissionCount() {
    // The whole part of the level's value: 0.9 splits into nothing.
    if (bullet)
        bullet->fissionCount = static_cast<int>(LevelValueOf(&TowerData::value1List, 0, "value1List"));
}

void TowerFission::InitBulletControl() {
    // The launcher must split; its children report here; the count of the level.
    bullet = dynamic_cast<BulletFissionControl*>(bulletControl.Get());
    if (bullet) bullet->onHitChild = HitAction(this, &TowerFission::SendChildDamage);
    SetFissionCount();
    // Then the base set-up of the launcher.
    Tower::InitBulletControl();
}

void TowerFission::LevelUp(float next) {
    Tower::LevelUp(next);
    SetFissionCount();
}

void TowerFission::SendChildDamage(IUnit* e, int, bool isCrit, Vector3) {
    if (!e) return;
    const float dmg = BeforeHitCalculateDamage(e, isCrit);
    e->TakeDamage(dmg * (LevelValueOf(&TowerData::value2List, 0, "value2List") + spAddDamage), KillCallback(),
                  isCrit);
    AtkChildHitSmall();
}

void TowerFission::AtkChildHitSmall() {
    PlayTowerSound("_hitSmall", false);
}
