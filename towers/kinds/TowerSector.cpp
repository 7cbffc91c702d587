#include "towers/kinds/TowerSector.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AimedAttack.h"
#include "towers/launchers/BulletImpaleOnceHitControl.h"

using namespace lf;

namespace {

// `v` turned about the view axis by `degrees`.
Vector3 Turned(Vector3 v, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Routine TowerSector::StartRoutine() {
    // The base start routine to its end, then the fan's list and launcher.
    co_await Tower::StartRoutine();
    sectorTargetList.clear();
    bulletOneHit =
        bulletControl.Get() ? dynamic_cast<BulletImpaleOnceHitControl*>(bulletControl.Get()) : nullptr;
}

void TowerSector::CalculateSectorPositionTarget(Vector3 target) {
    sectorTargetList.clear();
    // The count, two more on the special talent's chance.
    int n = static_cast<int>(LevelValueOf(&TowerData::value2List, 0, "value2List"));
    if (ChanceRoll() < spPercent) n += 2;
    // The spread and the line from the fire point to the target.
    const float a = LevelValueOf(&TowerData::value3List, 0, "value3List");
    const Vector3 fire = firePosition ? firePosition->Position() : GetTransform().Position();
    const Vector3 d = target - fire;
    // No shot for a count of 0 or less.
    if (n <= 0) return;
    // An odd count shoots at the target itself.
    if (n % 2 == 1) {
        sectorTargetList.push_back(target);
        if (--n == 0) return;
    }
    // +a, -a, +2a, -2a, ...
    for (int i = 0; i < n; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float step = static_cast<float>(i / 2 + 1);
        sectorTargetList.push_back(fire + Turned(d, a * side * step));
    }
}

Routine TowerSector::Fight() {
    return AimedAttack::Fight(*this, [this](const Ref<IUnit>& target) {
        // One crit roll for the whole fan, rolled also when the target died.
        const bool isCrit = GetCrit();
        if (UnitGoneOrDead(target)) return;
        CalculateSectorPositionTarget(target->GetHitPosition());
        if (bulletOneHit)
            for (const Vector3& point : sectorTargetList)
                bulletOneHit->SetTarget(point, HitCallback(), isCrit, nullptr, nullptr, nullptr);
        AtkSound();
    });
}
