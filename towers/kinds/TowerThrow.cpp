#include "towers/kinds/TowerThrow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletTossControl.h"

using namespace lf;

Routine TowerThrow::StartRoutine() {
    // The splash tower's start (the base one, then the debuff), then the launcher.
    co_await TowerSplash::StartRoutine();
    bulletToss = dynamic_cast<BulletTossControl*>(bulletControl.Get());
}

BulletTossControl* TowerThrow::Toss() {
    // A throw may come before the start routine has ended (a wind-up of 0).
    if (!bulletToss) bulletToss = dynamic_cast<BulletTossControl*>(bulletControl.Get());
    return bulletToss.Get();
}

Vector3 TowerThrow::GetThrowPoint(Vector3 positionTarget) {
    // Out to the maximum distance along the line to a farther target.
    const float maxDistance = LevelValueOf(&TowerData::value2List, 0, "value2List") + thorwDistanceAdd;
    const Vector3 from = GetTransform().Position();
    const Vector3 v = positionTarget - from;
    if (maxDistance > v.Magnitude()) return positionTarget;
    return from + v.Normalized() * maxDistance;
}

std::vector<Collider2D*> TowerThrow::Scan2D(Vector3 point) {
    const int layer = LayerMask::NameToLayer("IUnit");
    if (layer < 0) return {};
    return Physics2D::OverlapCircleAll(point.XY(), LevelValueOf(&TowerData::value1List, 0, "value1List"),
                                       1u << layer);
}

Routine TowerThrow::Fight() {
    while (running) {
        // The base loop's holds and waits.
        const float windUp = useData ? useData->attackReadyDuration : 0;
        Ref<IUnit> target;
        co_await WaitForTarget(std::max(attackInterval - windUp, windUp), target);
        if (!target) continue;
        // The landing point is chosen as it aims; turn, play, wind up on game time.
        const Vector3 point = GetThrowPoint(target->GetHitPosition());
        TurnFace(target.Get());
        PuppetAtk();
        co_await WaitForSeconds{windUp};
        // The throw, wherever the target has gone.
        ActionAtkAnimBegin();
        attackReady = false;
        const bool isCrit = GetCrit();
        if (BulletTossControl* toss = Toss())
            toss->SetTarget(point, HitCallback(), isCrit, nullptr, nullptr, nullptr);
        AtkSound();
        ActionAtkAnimCompleted();
    }
}

void TowerThrow::SendDamage(IUnit*, int, bool isCrit, Vector3 bulletV3) {
    // Everything on "IUnit" about the landing point, enemies and barriers alike, held by handles.
    std::vector<Ref<IUnit>> struck;
    for (Collider2D* collider : Scan2D(bulletV3))
        if (IUnit* unit = collider->GetGameObject().GetComponent<IUnit>()) struck.push_back(UnitRef(unit));
    // Each live unit through its own chain.
    const bool debuffs = debuff && debuff->buffType != EnemyBuffType::None;
    for (const Ref<IUnit>& unit : struck) {
        if (UnitGoneOrDead(unit)) continue;
        const float dmg = BeforeHitCalculateDamage(unit.Get(), isCrit);
        unit->TakeDamage(dmg, KillCallback(), isCrit);
        if (!unit) continue;
        if (debuffs) unit->TakeBuff(debuff);
        ShowHitAt(unit->GetHitPosition());
        EndHitCalculate(unit.Get());
    }
    // What follows every hit, once for the whole landing.
    AtkHit();
}
