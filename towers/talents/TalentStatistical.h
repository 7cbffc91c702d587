#pragma once

// The sums of the battle's talent statistics panel, each a fraction (0.1 is 10 %): what the general
// talents add to every tower (TowerTalent::StatisticalValue), handed by the roster to the panel.
struct TalentStatistical {
    float atkValue = 0;
    float speedValue = 0;
    float critValue = 0;
    float critDamageValue = 0;
    float rangeValue = 0;
};
