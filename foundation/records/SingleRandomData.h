#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// One row of a weighted draw table: the reward code it gives, the amount range (both ends included) and
// its weight. CacluteWeight is a working field that each draw rewrites.
class SingleRandomData {
  public:
    static SingleRandomData Read(const lf::JsonReader& reader);

    std::string RandomType;
    int MinValue = 0;
    int MaxValue = 0;
    int Weight = 0;
    int CacluteWeight = 0;
};
