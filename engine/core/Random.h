#pragma once

#include <cstdint>

namespace lf {

// The engine's seedable random numbers (a PCG32 stream), shared by the whole game so that a seeded
// headless run repeats itself.
class Random {
  public:
    static void InitState(uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();

    static uint32_t NextUInt();
};

}  // namespace lf
