#pragma once

#include <memory>

#include "foundation/events/GameEvent.h"
#include "towers/kinds/TowerArea.h"

class EnemyBuffInstance;

// A blast tower whose blast may also pay the player: for every live target it rolls a number (barriers
// too, though they never pay) and an enemy pays value3 energy when the roll is below value2 + spPercent
// (1 always pays, 0 never). It always deals damage and applies its own debuff, rebuilt at the start and
// at every level-up (the asset's type and duration, strength value1), raising OnResetDebuff each time.
class TowerAreaEnergyCreator : public TowerArea {
  public:
    TowerAreaEnergyCreator() = default;
    TowerAreaEnergyCreator(const TowerAreaEnergyCreator& other) : TowerArea(other) {}

    std::shared_ptr<EnemyBuffInstance> debuff;
    GameEvent<Tower*> OnResetDebuff{"TowerAreaEnergyCreator.OnResetDebuff"};
    float spPercent = 0;  // set by a talent

    // ---- Overrides, in slot order ----
    lf::Routine StartRoutine() override;
    void LevelUp(float nextCost) override;
    lf::Routine Fight() override;
    void DamageAreaEnemy(IUnit* e, int type, bool isCrit, lf::Transform* bullet) override;

    // ---- Added ----
    virtual void ResetDebuff();
};
