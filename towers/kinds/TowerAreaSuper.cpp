#include "towers/kinds/TowerAreaSuper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AreaBlast.h"
#include "towers/launchers/BulletAreaControl.h"

using namespace lf;

void TowerAreaSuper::InitBulletControl() {
    if (!useData) return;
    // The super launcher, added to the tower; it lands its blast when the normal one does.
    areaer = dynamic_cast<BulletAreaControl*>(bulletControl.Get());
    if (!areaerSuper) {
        areaerSuper = GetGameObject().AddComponent<BulletAreaControl>();
        if (areaer) {
            areaerSuper->damageHitTime = areaer->damageHitTime;
            areaerSuper->effDuration = areaer->effDuration;
        }
    }
    // The normal launcher: one blast object, five hit effects.
    if (bulletControl) InitLauncher(*bulletControl, 1, 5, false);
    // The super one: the two other templates.
    InitLauncher(*areaerSuper, useData->bulletOther1, useData->bulletOther2, 1, 5, std::string());
}

void TowerAreaSuper::LevelUp(float next) {
    Tower::LevelUp(next);
    // A missing launcher is found again, and the loss logged.
    if (!areaer) {
        areaer = dynamic_cast<BulletAreaControl*>(bulletControl.Get());
        Debug::LogError(std::string("炮塔") + towerID + "的范围发射器丢失，已重新获取：" +
                        (bulletControl ? bulletControl->GetGameObject().Name() : std::string("无")));
        Debug::LogError(std::string("发射器：") + (areaer ? "BulletAreaControl" : "无"));
    }
    // Only the normal blast follows the range.
    if (areaer) areaer->SetBoomScale(range * 0.5f);
}

Routine TowerAreaSuper::Fight() {
    return AreaBlast::Fight(*this);
}

bool TowerAreaSuper::ShouldBeArea() {
    return AreaBlast::ShouldBeArea(*this);
}

BulletAreaControl* TowerAreaSuper::Launcher() const {
    return useSuperPower ? areaerSuper.Get() : areaer.Get();
}

Routine TowerAreaSuper::AreaAtkOperation() {
    co_await AreaBlast::Attack(*this, [this](bool isCrit) {
        if (BulletAreaControl* launcher = Launcher())
            launcher->SetTarget(targets, AreaHitAction(this, &TowerAreaSuper::DamageAreaEnemy), isCrit,
                                nullptr, nullptr, nullptr);
    });
}

void TowerAreaSuper::DamageAreaEnemy(IUnit* e, int, bool isCrit, Transform*) {
    std::vector<Ref<IUnit>> struck;
    if (!AreaBlast::GatherTargets(*this, struck)) return;
    // Damage always, no debuff; the hits shown by the launcher in use.
    for (const Ref<IUnit>& target : struck) {
        if (UnitGoneOrDead(target)) continue;
        const Vector3 at = target->GetHitPosition();
        const float dmg = BeforeHitCalculateDamage(target.Get(), isCrit);
        if (target) target->TakeDamage(dmg, KillCallback(), isCrit);
        if (BulletAreaControl* launcher = Launcher())
            launcher->DisplayHitGo(target ? target->GetHitPosition() : at);
        PlayTowerSound("_hit", true);
    }
    AtkHit();
    EndHitCalculate(e);
}
