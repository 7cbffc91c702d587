#pragma once

#include "foundation/records/TowerBuffType.h"

namespace lf {
class JsonReader;
}

// One tower stat modifier as configuration holds it (a buff-casting tower's `tBuffInstance`): its kind,
// strength (a fraction for the factor kinds: 0.2 is +20 %), duration in seconds of game time (0 or less:
// until a source removes it), whether towers show no effect for it, and its stacked layers. The per-tower
// callbacks of a buff in play belong to the towers' code.
class TowerBuffInstance {
  public:
    static TowerBuffInstance Read(const lf::JsonReader& reader);

    TowerBuffType buffType = TowerBuffType::Node;
    float buffStrength = 0;
    float buffDuration = 0;
    bool noEffect = true;
    int layoutCount = 0;
};
