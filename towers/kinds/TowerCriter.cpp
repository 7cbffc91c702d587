#include "towers/kinds/TowerCriter.h"

#include "engine/core/GameObject.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AimedAttack.h"
#include "towers/launchers/BulletControl.h"

using namespace lf;

namespace {

constexpr int kPrepared = 2;

}  // namespace

void TowerCriter::InitBulletControl() {
    if (!useData) return;
    // The crit launcher beside the tower's own.
    if (!bulletControl2) bulletControl2 = GetGameObject().AddComponent<BulletControl>();
    // The normal shots' templates in the tower's launcher, the crit shots' in the second.
    if (bulletControl) InitLauncher(*bulletControl, kPrepared, kPrepared, true);
    InitLauncher(*bulletControl2, useData->bulletOther1, useData->bulletOther2, kPrepared, kPrepared,
                 useData->bulletHeadPrefab);
}

void TowerCriter::SetBulletFlySpeed(float fix) {
    Tower::SetBulletFlySpeed(fix);
    if (bulletControl2) bulletControl2->flySpeed = bulletFlySpeed;
}

Routine TowerCriter::Fight() {
    return AimedAttack::Fight(*this, [this](const Ref<IUnit>& target) {
        if (UnitGoneOrDead(target)) return;
        // The crit roll picks the launcher.
        const bool isCrit = GetCrit();
        BulletControl* launcher = isCrit ? bulletControl2.Get() : bulletControl.Get();
        if (launcher)
            launcher->SetTarget(&target->GetTransform(), target.Get(), HitCallback(), isCrit, nullptr,
                                nullptr, nullptr);
        AtkSound();
    });
}
