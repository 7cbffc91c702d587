/*
 * Draws all random values from one static generator, seeded with 0 on first use, so a run repeats
 * unless InitState is given another seed. The ranged and float functions each scale one 32-bit
 * draw. An extra or missing draw anywhere shifts all later results.
 */
#include "engine/core/Random.h"

namespace lf {
namespace {

struct Pcg32 {
    uint64_t state = 0;
    // Must be odd for the state to pass through all 2^64 values before repeating.
    uint64_t inc = 1442695040888963407ULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // Rotates right by rot. The mask matters when rot is 0: the left shift becomes 0 and not
        // 32, which would be undefined for a 32-bit value.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(uint64_t seed) {
        // Steps once from zero, adds the seed and steps again, so the seed is mixed in before the
        // first draw.
        state = 0;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Rng() {
    static Pcg32 rng = [] {
        Pcg32 r;
        r.Seed(0);
        return r;
    }();
    return rng;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Rng().Seed(seed);
}

uint32_t Random::NextUInt() {
    return Rng().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence doesn't advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed an int. For Range(1, 7) the span
    // is 6, and a draw of 2^31 picks 3, giving 4.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for game use and needs one number per call.
    uint64_t pick = (static_cast<uint64_t>(Rng().Next()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Value() {
    // 2^24 + 1 evenly spaced steps from 0 to 1 inclusive.
    constexpr uint32_t steps = 1u << 24;
    // The largest draw gives k = 2^24, exactly 1.0; a float holds every integer up to 2^24
    // exactly.
    uint32_t k = static_cast<uint32_t>((static_cast<uint64_t>(Rng().Next()) * (steps + 1ULL)) >> 32);
    return static_cast<float>(k) / static_cast<float>(steps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace lf
