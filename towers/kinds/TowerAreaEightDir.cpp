#include "towers/kinds/TowerAreaEightDir.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "towers/kinds/AreaBlast.h"
#include "towers/launchers/BulletImpaleOnceHitControl.h"

using namespace lf;

void TowerAreaEightDir::InitBulletControl() {
    // Eight bullets and two hit effects; the launcher must be a once-hit launcher.
    bulletOnce = dynamic_cast<BulletImpaleOnceHitControl*>(bulletControl.Get());
    if (bulletControl) InitLauncher(*bulletControl, 8, 2, false);
}

void TowerAreaEightDir::LevelUp(float next) {
    Tower::LevelUp(next);
}

Routine TowerAreaEightDir::AreaAtkOperation() {
    co_await AreaBlast::Attack(*this, [this](bool isCrit) {
        if (!bulletOnce) return;
        // From (1, 0, 0), turned 45 degrees about the view axis after each shot.
        const Vector3 from = GetTransform().Position();
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 45.0f * Mathf::Deg2Rad;
            const Vector3 d{std::cos(angle), std::sin(angle), 0};
            bulletOnce->SetTarget(from + d, HitCallback(), isCrit, nullptr, nullptr, nullptr);
        }
    });
}
