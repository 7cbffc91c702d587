#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/records/HeroClass.h"

class HeroSkill;
namespace lf {
class Transform;
}

// What the hero windows show alike: the worn skin's name and attack fraction, and the grey look of a
// locked hero's card.
namespace HeroLook {
// The localised name of the skin the hero wears; empty when the skin table lacks it.
std::string WornSkinName(HeroClass hero);
// The worn skin's attack fraction; 0 when the skin table lacks it.
float WornSkinAttack(HeroClass hero);
// The hero's four skill assets ("HS" + hero digit + "00" + 1 to 4 of "ABPrefab/Hero/" + its name), from
// the configuration service when there is one, else from the bundle; a missing one is none.
std::array<std::shared_ptr<HeroSkill>, 4> Skills(HeroClass hero);
// Every image below `root` (inactive ones too) drawn grey, or in its own colours again.
void SetGrey(lf::Transform* root, bool grey);
}  // namespace HeroLook
