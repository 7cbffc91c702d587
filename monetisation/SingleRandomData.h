#pragma once

#include <string>

// One row of a weighted draw table: the reward code it gives, the amount range (both ends included) and
// its weight. CacluteWeight is a working field that each draw rewrites.
class SingleRandomData {
  public:
    std::string RandomType;
    int MinValue = 0;
    int MaxValue = 0;
    int Weight = 0;
    int CacluteWeight = 0;
};
