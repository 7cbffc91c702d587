#pragma once

#include <vector>

#include "foundation/records/EnemySkill.h"

namespace lf {
class JsonReader;
}

// The values of the kinds that act on the other enemies about a unit (1003 heal, 1005 shield, 1008 burst
// on death): an amount by skill level and the radius of the search. Each kind's own record derives from
// it, so that its asset is read as that kind.
struct EnemySkillAreaValues : EnemySkill {
    // The amount by level: health, shield points or damage (negative: a heal).
    std::vector<float> sklValueList;
    float sklRadius = 1.5f;

    // The shared fields, then the amounts and the radius.
    static void ReadInto(const lf::JsonReader& reader, EnemySkillAreaValues& values);
    int LevelCount() const override;
};
