#include "towers/kinds/TowerBoomerang.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AimedAttack.h"
#include "towers/launchers/BulletBoomerang.h"

using namespace lf;

void TowerBoomerang::InitBulletControl() {
    // The base set-up; the reach of the level built at stays with the launcher.
    Tower::InitBulletControl();
    bulletBoom = bulletControl.Get() ? dynamic_cast<BulletBoomerang*>(bulletControl.Get()) : nullptr;
    if (bulletBoom)
        bulletBoom->distanceEach =
            LevelValueOf(&TowerData::value1List, bulletBoom->distanceEach, "value1List");
}

void TowerBoomerang::InitSuperPowerBullet() {
    if (bulletBoom2 || !useData) return;
    // A second launcher on the tower, set up as the first.
    bulletBoom2 = GetGameObject().AddComponent<BulletBoomerang>();
    InitLauncher(*bulletBoom2, 1, 1, true);
    // Its path turns the other way.
    bulletBoom2->distanceEach = LevelValueOf(&TowerData::value1List, bulletBoom2->distanceEach, "value1List");
    bulletBoom2->negative = true;
}

void TowerBoomerang::SetBulletFlySpeed(float fix) {
    Tower::SetBulletFlySpeed(fix);
    if (bulletBoom2) bulletBoom2->flySpeed = bulletFlySpeed;
}

Routine TowerBoomerang::Fight() {
    // The point is where the target stands when the tower turns to it.
    auto point = std::make_shared<Vector3>();
    return AimedAttack::Fight(
        *this,
        [this, point](const Ref<IUnit>&) {
            // At the point even when the target died meanwhile.
            const bool isCrit = GetCrit();
            if (bulletBoom)
                bulletBoom->SetTarget(*point, nullptr, HitCallback(), isCrit, nullptr, nullptr, nullptr);
            if (ChanceRoll() < spPercent && bulletBoom2)
                bulletBoom2->SetTarget(*point, nullptr, HitCallback(), isCrit, nullptr, nullptr, nullptr);
            AtkSound();
        },
        [point](const Ref<IUnit>& target) { *point = target->GetHitPosition(); });
}
