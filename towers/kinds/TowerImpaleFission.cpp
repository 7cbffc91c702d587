/*
 * Hooks the splitting launcher's child hits to this tower during launcher set-up, then turns each
 * reported hit into scaled damage.
 */
#include "towers/kinds/TowerImpaleFission.h"

#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletImpaleFissionControl.h"

using namespace lf;

void TowerImpaleFission::InitBulletControl() {
    // The launcher must split; its children report here; then the spear's own set-up.
    impalerF = dynamic_cast<BulletImpaleFissionControl*>(bulletControl.Get());
    if (impalerF) impalerF->onHitChild = HitAction(this, &TowerImpaleFission::SendChildDamage);
    TowerImpale::InitBulletControl();
}

void TowerImpaleFission::SendChildDamage(IUnit* e, int, bool isCrit, Vector3) {
    if (!e) return;
    const float dmg = BeforeHitCalculateDamage(e, isCrit);
    // Scaling comes after the hooks and crit, so a chain result of 50 with value1 at 0.4 deals 20.
    e->TakeDamage(dmg * LevelValueOf(&TowerData::value1List, 0, "value1List"), KillCallback(), isCrit);
}
