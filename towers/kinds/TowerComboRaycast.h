#pragma once

#include "towers/kinds/TowerRaycast.h"

// A ray tower that fires three rays per attack at the same aimed point, `atkComboInterval` seconds of game
// time apart (the first with its bullet shown, the other two without), one crit roll and one shot sound
// per combo. The two gaps fall within the attack interval: while a target stays, combos start
// max(attackInterval, 2 x wind-up + 2 x atkComboInterval) apart.
class TowerComboRaycast : public TowerRaycast {
  public:
    TowerComboRaycast() = default;
    TowerComboRaycast(const TowerComboRaycast& other)
        : TowerRaycast(other), atkComboInterval(other.atkComboInterval) {}

    float atkComboInterval = 0.2f;  // template-set

    lf::Routine Fight() override;
};
