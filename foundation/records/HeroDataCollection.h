#pragma once

#include <string>
#include <vector>

namespace lf {
class JsonReader;
}

// The hero configuration asset ("HeroDataCollection" of "ABPrefab/Hero/Common"). So far it holds the
// description keys; the level and star tables come with the heroes.
class HeroDataCollection {
  public:
    static HeroDataCollection Read(const lf::JsonReader& reader);

    // Text keys of the heroes' descriptions, by hero class number - 1.
    std::vector<std::string> HeroDescr;

    // The localised text of element `index` of HeroDescr; an index outside the list is logged and gives
    // an empty text.
    std::string GetHeroDescr(int index) const;
};
