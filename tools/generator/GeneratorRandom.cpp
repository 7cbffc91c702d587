/*
 * Produces a repeatable stream of 32-bit values from a 64-bit state and shapes it into integer
 * ranges and fractions.
 */
#include "tools/generator/GeneratorRandom.h"

// The forced low bit keeps the increment odd, which the state's full 2^64 period needs.
GeneratorRandom::GeneratorRandom(uint64_t seed) : increment_((seed << 1u) | 1u) {
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

uint32_t GeneratorRandom::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int GeneratorRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint32_t span = static_cast<uint32_t>(hi - lo) + 1u;
    // Rejection keeps every value equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With span 10 the limit is 4294967290, so the top six values are drawn again.
    uint32_t r = Next();
    while (r >= limit)
        r = Next();
    return lo + static_cast<int>(r % span);
}

double GeneratorRandom::Unit() {
    return static_cast<double>(Next()) / 4294967296.0;
}
