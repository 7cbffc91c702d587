#pragma once

// The bonuses the player's talents give every tower in a battle, each a fraction (0.1 is 10 %).
class TalentStatistical {
  public:
    float atkValue = 0;
    float speedValue = 0;
    float critValue = 0;
    float critDamageValue = 0;
    float rangeValue = 0;
};
