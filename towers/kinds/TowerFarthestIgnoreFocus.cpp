#include "towers/kinds/TowerFarthestIgnoreFocus.h"

#include "engine/core/Transform.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

using namespace lf;

Ref<IUnit> TowerFarthestIgnoreFocus::GetEnemyTarget() {
    EnemyManager* spawner = EnemyManager::Instance();
    if (!spawner) return {};
    const Vector3 from = GetTransform().Position();
    Ref<IUnit> candidate;
    float farthest = 0;
    // The bosses on the board first (a boss keeps a tie), then every other live unit; a farther unit
    // replaces the candidate only when strictly farther.
    auto consider = [&](IUnit* unit) {
        if (!unit || unit->IsDead()) return;
        const float distance = Vector3::Distance(from, unit->GetHitPosition());
        if (!candidate || distance > farthest) {
            candidate = UnitRef(unit);
            farthest = distance;
        }
    };
    for (const Ref<Enemy>& boss : spawner->eBossList)
        consider(boss.Get());
    for (const Ref<IUnit>& unit : spawner->eList)
        consider(unit.Get());
    // None when no live unit is on the board.
    return candidate;
}

void TowerFarthestIgnoreFocus::OnTriggerEnter2D(Collider2D*) {}

void TowerFarthestIgnoreFocus::OnTriggerExit2D(Collider2D*) {}
