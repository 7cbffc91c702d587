#pragma once

#include <string_view>

#include "foundation/pools/KindFactory.h"

namespace lf {
class GameObject;
}
class EnemySkillBehaviour;

// Makes the live enemy skill of an asset name ("ES1002") on an object: the numbered kind registered for
// the name, or the base EnemySkillBehaviour when none is. The kinds' registrations are wiring, filled once
// by the battle layer's registration and kept across resets.
class EnemySkillKinds {
  public:
    using Factory = KindFactory<EnemySkillBehaviour*(lf::GameObject&)>;

    static Factory& Kinds();
    // The kind of `id` added to `owner` (the base when no kind is registered for it).
    static EnemySkillBehaviour* Make(std::string_view id, lf::GameObject& owner);
};
