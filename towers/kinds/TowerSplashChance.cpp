#include "towers/kinds/TowerSplashChance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"

using namespace lf;

void TowerSplashChance::SendDamage(IUnit* e, int, bool isCrit, Vector3) {
    // 1. The roll comes first.
    const float r = ChanceRoll();
    if (!e) return;
    const Ref<IUnit> struck = UnitRef(e);
    const int struckId = UnitId(e);
    const std::string tag = e->GetTransform().GetGameObject().Tag();
    Vector3 centre = e->GetHitPosition();
    // 2. The main hit and its effect.
    const float dmg = BeforeHitCalculateDamage(e, isCrit);
    if (struck) struck->TakeDamage(dmg, KillCallback(), isCrit);
    if (struck) centre = struck->GetHitPosition();
    ShowHitAt(centre);
    // 3. No stun.
    if (!(r < LevelValueOf(&TowerData::value2List, 0, "value2List"))) {
        EndHitCalculate(struck.Get());
        AtkHit();
        return;
    }
    // 4. The stun on the struck unit and on those about it.
    const bool stuns = debuff && debuff->buffType != EnemyBuffType::None;
    if (struck && stuns) struck->TakeBuff(debuff, dmg, KillCallback());
    EndHitCalculate(struck.Get());
    if (struck) centre = struck->GetHitPosition();
    const float radius = LevelValueOf(&TowerData::value1List, 0, "value1List") + spDistance;
    for (const Ref<IUnit>& unit : UnitsAround(centre, radius, tag)) {
        if (!unit || UnitId(unit.Get()) == struckId) continue;
        ShowHitAt(unit->GetHitPosition());
        if (stuns) unit->TakeBuff(debuff, dmg, KillCallback());
    }
    AtkHitStun();
}

void TowerSplashChance::AtkHitStun() {
    PlayTowerSound("_hitStun", false);
}
