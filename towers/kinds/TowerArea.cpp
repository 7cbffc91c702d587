#include "towers/kinds/TowerArea.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AreaBlast.h"
#include "towers/launchers/BulletAreaControl.h"

using namespace lf;

void TowerArea::InitBulletControl() {
    // One blast object, five hit effects; the launcher must be an area launcher.
    areaer = dynamic_cast<BulletAreaControl*>(bulletControl.Get());
    if (bulletControl) InitLauncher(*bulletControl, 1, 5, false);
}

void TowerArea::LevelUp(float next) {
    Tower::LevelUp(next);
    if (areaer) areaer->SetBoomScale(range * 0.5f);
}

Routine TowerArea::Fight() {
    return AreaBlast::Fight(*this);
}

bool TowerArea::ShouldBeArea() {
    return AreaBlast::ShouldBeArea(*this);
}

Routine TowerArea::AreaAtkOperation() {
    co_await AreaBlast::Attack(*this, [this](bool isCrit) {
        if (areaer)
            areaer->SetTarget(targets, AreaHitAction(this, &TowerArea::DamageAreaEnemy), isCrit, nullptr,
                              nullptr, nullptr);
    });
}

void TowerArea::DamageAreaEnemy(IUnit* e, int, bool isCrit, Transform*) {
    // Nothing to blast any more: no hit and no hook.
    std::vector<Ref<IUnit>> struck;
    if (!AreaBlast::GatherTargets(*this, struck)) return;
    // Every live target through its own chain; the asset's debuff itself, shared.
    const bool debuffs = useData && useData->eBuffInstance.buffType != EnemyBuffType::None;
    for (const Ref<IUnit>& target : struck) {
        if (UnitGoneOrDead(target)) continue;
        const Vector3 at = target->GetHitPosition();
        const float dmg = BeforeHitCalculateDamage(target.Get(), isCrit);
        if (!noDamage && target) target->TakeDamage(dmg, KillCallback(), isCrit);
        if (areaer) areaer->DisplayHitGo(target ? target->GetHitPosition() : at);
        if (debuffs && target)
            target->TakeBuff(std::shared_ptr<EnemyBuffInstance>(useData, &useData->eBuffInstance), dmg,
                             KillCallback());
        PlayTowerSound("_hit", true);
    }
    // Once per blast, with the unit as passed.
    AtkHit();
    EndHitCalculate(e);
}
