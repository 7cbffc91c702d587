#pragma once

#include <string_view>

#include "foundation/pools/KindFactory.h"

namespace lf {
class GameObject;
}
class HeroSkillBehaviour;

// Makes the live hero skill of an id ("HS1001") on an object: the numbered kind registered for the id, or
// the base HeroSkillBehaviour when none is (the asset then only does the base's part). The kinds'
// registrations are wiring, filled once by the battle layer's registration and kept across resets.
class HeroSkillKinds {
  public:
    using Factory = KindFactory<HeroSkillBehaviour*(lf::GameObject&)>;

    static Factory& Kinds();
    // The kind of `id` added to `owner` (the base when no kind is registered for it).
    static HeroSkillBehaviour* Make(std::string_view id, lf::GameObject& owner);
};
