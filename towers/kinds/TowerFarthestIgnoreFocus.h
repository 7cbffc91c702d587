#pragma once

#include "towers/core/Tower.h"

// The sniper that ignores its range and the player's focus: it shoots the living enemy farthest from it
// anywhere on the board (from the tower to the unit's hit position), bosses first so that a boss wins a
// tie. Its range trigger notes nothing, so its range lists stay empty and OnUnitEnter / OnUnitLeave never
// fire; barriers are never attacked, focused or not.
class TowerFarthestIgnoreFocus : public Tower {
  public:
    TowerFarthestIgnoreFocus() = default;
    TowerFarthestIgnoreFocus(const TowerFarthestIgnoreFocus& other) : Tower(other) {}

    lf::Ref<IUnit> GetEnemyTarget() override;
    void OnTriggerEnter2D(lf::Collider2D* other) override;
    void OnTriggerExit2D(lf::Collider2D* other) override;
};
