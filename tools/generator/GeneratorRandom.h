#pragma once

#include <cstdint>
#include <vector>

// The stage generator's own random numbers (PCG32), independent of the engine's: the same seed gives the
// same stream on every machine, so the generated content is the same byte for byte.
class GeneratorRandom {
  public:
    explicit GeneratorRandom(uint64_t seed);

    uint32_t Next();
    // A whole number in [lo, hi], both included.
    int Range(int lo, int hi);
    // A number in [0, 1).
    double Unit();
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Range(0, static_cast<int>(i) - 1))]);
    }

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};
