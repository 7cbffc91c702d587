/*
 * Adds an energy payout and a levelled debuff to the area blast. The inherited loop releases the
 * blast, and its hit callback lands in the override here, which gathers the targets afresh and
 * walks them once. Start and level-up each try to swap in a new debuff, which later blasts share
 * among their targets.
 */
#include "towers/kinds/TowerAreaEnergyCreator.h"

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AreaBlast.h"
#include "towers/launchers/BulletAreaControl.h"

using namespace lf;

Routine TowerAreaEnergyCreator::StartRoutine() {
    co_await Tower::StartRoutine();
    ResetDebuff();
}

void TowerAreaEnergyCreator::LevelUp(float next) {
    TowerArea::LevelUp(next);
    ResetDebuff();
}

Routine TowerAreaEnergyCreator::Fight() {
    return TowerArea::Fight();
}

void TowerAreaEnergyCreator::ResetDebuff() {
    std::shared_ptr<EnemyBuffInstance> rebuilt = RebuiltDebuff(&TowerData::value1List);
    // With nothing rebuilt, the previous debuff stays in use and no event is raised.
    if (!rebuilt) return;
    debuff = std::move(rebuilt);
    OnResetDebuff.Raise(this);
}

void TowerAreaEnergyCreator::DamageAreaEnemy(IUnit* e, int, bool isCrit, Transform*) {
    std::vector<Ref<IUnit>> struck;
    if (!AreaBlast::GatherTargets(*this, struck)) return;
    const float energy = LevelValueOf(&TowerData::value3List, 0, "value3List");
    // With value2 at 0.2 and spPercent at 0.1, a roll of 0.25 pays and one of 0.35 does not.
    const float chance = LevelValueOf(&TowerData::value2List, 0, "value2List") + spPercent;
    const bool debuffs = debuff && debuff->buffType != EnemyBuffType::None;
    for (const Ref<IUnit>& target : struck) {
        if (UnitGoneOrDead(target)) continue;
        // A roll for every target; only an enemy pays.
        const float r = ChanceRoll();
        if (target->GetTransform().GetGameObject().CompareTag("Enemy") && r < chance)
            if (StageManager* stage = StageManager::Instance())
                stage->TakeEnegry(energy, 0, true, target->GetTransform().Position(), false, false);
        // Damage always, its own debuff, the hit effect and sound.
        if (!target) continue;
        // Taken before the damage, since the unit may be gone afterwards; the hit effect then
        // falls back to this point.
        const Vector3 at = target->GetHitPosition();
        const float dmg = BeforeHitCalculateDamage(target.Get(), isCrit);
        if (target) target->TakeDamage(dmg, KillCallback(), isCrit);
        if (debuffs && target) target->TakeBuff(debuff, dmg, KillCallback());
        if (areaer) areaer->DisplayHitGo(target ? target->GetHitPosition() : at);
        PlayTowerSound("_hit", true);
    }
    // What follows every hit.
    AtkHit();
    EndHitCalculate(e);
}
