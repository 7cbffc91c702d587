#pragma once

#include "foundation/records/EnemyBuffType.h"

namespace lf {
class JsonReader;
}

// One buff or debuff on units as configuration holds it (a tower's `eBuffInstance`): its kind, strength
// (a fraction of the configured speed for the speed kinds, a multiplier of the registered damage for
// DamageRatio), duration in seconds of game time (-100: until the unit leaves the battle) and the look of
// a daze (0 stun, 1 sleep, 2 shell). The per-unit timers and callbacks of a buff in play belong to the
// units' code.
class EnemyBuffInstance {
  public:
    static constexpr float kForever = -100;

    static EnemyBuffInstance Read(const lf::JsonReader& reader);

    EnemyBuffType buffType = EnemyBuffType::None;
    float buffStrength = 0;
    float buffDuration = 0;
    int dazedKind = 0;
};
