#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// A hero-skill configuration asset ("HS" + class number + "00" + skill digit in the bundle
// "ABPrefab/Hero/" + hero class name). So far it holds its id and level; the skill kinds and their casts
// come with the heroes.
class HeroSkill {
  public:
    static HeroSkill Read(const lf::JsonReader& reader);
    virtual ~HeroSkill() = default;

    // The skill id, also the icon name.
    std::string Id;
    int sklLv = 0;
};
