#pragma once

#include <string>

// The best result of one stage: stars (0 to 3), every barrier broken in one battle, won in challenge
// play. Its text form is "{0}_{1}_{2}": the stars, then the two flags as True or False.
class StageStatus {
  public:
    StageStatus() = default;
    StageStatus(int star, bool clearBarrier, bool clearChallenge)
        : star(star), clearBarrier(clearBarrier), clearChallenge(clearChallenge) {}

    std::string ToString() const;

    int star = 0;
    bool clearBarrier = false;
    bool clearChallenge = false;

    bool operator==(const StageStatus&) const = default;
};
