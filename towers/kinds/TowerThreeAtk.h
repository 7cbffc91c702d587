#pragma once

#include "towers/core/Tower.h"

// The three-target tower: each attack fires one projectile at each of up to three targets, each with its
// own crit roll. The focus target in range comes first (a focused barrier is then attacked alone); the
// enemies in range follow in the order they entered, without skipping the focus, so a focused enemy near
// the head of the list takes two projectiles. The hits are the base tower's.
class TowerThreeAtk : public Tower {
  public:
    static constexpr std::size_t kMaxTargets = 3;

    TowerThreeAtk() = default;
    TowerThreeAtk(const TowerThreeAtk& other) : Tower(other) {}

    lf::Routine Fight() override;

    // Fills `targets` with up to three live targets.
    void GetEnemyTargets();
};
