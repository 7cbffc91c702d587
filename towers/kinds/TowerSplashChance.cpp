#include "towers/kinds/TowerSplashChance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"

using namespace lf;

void TowerSplashChance::SendDamage(IUnit* e, int, bool isCrit, Vector3) {
    // The roll comes first.
    const float r = ChanceRoll();
    if (!e) return;
    // The main hit and its effect.
    float dmg = 0;
    Struck struck = MainHit(e, isCrit, dmg);
    // A roll that misses the stun chance ends the hit as a plain one.
    if (!(r < LevelValueOf(&TowerData::value2List, 0, "value2List"))) {
        EndHitCalculate(struck.unit.Get());
        AtkHit();
        return;
    }
    // The stun on the struck unit and on those about it.
    const bool stuns = debuff && debuff->buffType != EnemyBuffType::None;
    if (struck.unit && stuns) struck.unit->TakeBuff(debuff, dmg, KillCallback());
    EndHitCalculate(struck.unit.Get());
    const float radius = LevelValueOf(&TowerData::value1List, 0, "value1List") + spDistance;
    for (const Ref<IUnit>& unit : UnitsAround(struck.Centre(), radius, struck.tag)) {
        if (!unit || UnitId(unit.Get()) == struck.id) continue;
        ShowHitAt(unit->GetHitPosition());
        if (stuns) unit->TakeBuff(debuff, dmg, KillCallback());
    }
    AtkHitStun();
}

void TowerSplashChance::AtkHitStun() {
    PlayTowerSound("_hitStun", false);
}
