/*
 * Keeps the game, real and fixed clocks in one static record that Engine drives. BeginFrame
 * advances game and real time once per frame; AdvanceFixed moves the fixed clock separately, one
 * step at a time. While the in-fixed flag is set, DeltaTime and TimeAsDouble answer from the fixed
 * clock, so the same game code works in both kinds of step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace lf {
namespace {

struct Clock {
    // Running totals are doubles because small frame deltas added to a large float would gradually
    // be rounded away.
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixed = false;
};

Clock& C() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::DeltaTime() {
    return C().inFixed ? FixedDeltaTime : C().delta;
}
float Time::UnscaledDeltaTime() {
    return C().unscaledDelta;
}
double Time::TimeAsDouble() {
    return C().inFixed ? C().fixedTime : C().time;
}
double Time::UnscaledTimeAsDouble() {
    return C().unscaledTime;
}
double Time::FixedTimeAsDouble() {
    return C().fixedTime;
}
double Time::FrameTimeAsDouble() {
    return C().time;
}
int Time::FrameCount() {
    return C().frame;
}
float Time::TimeScale() {
    return C().scale;
}
void Time::SetTimeScale(float scale) {
    // A scale of 0 stops game time while unscaled time runs on; negative values become 0, so game
    // time can't run backwards.
    C().scale = std::max(0.0f, scale);
}

void Time::Reset() {
    C() = Clock{};
}

void Time::BeginFrame(double realDelta) {
    Clock& c = C();
    realDelta = std::max(0.0, realDelta);
    c.frame++;
    c.unscaledDelta = static_cast<float>(realDelta);
    c.unscaledTime += realDelta;
    // The cap comes before the scale: a real delta of 0.5 at scale 2 gives 1/3 x 2, about 0.67,
    // while unscaled time still advances by the full 0.5.
    double gameDelta = std::min(realDelta, static_cast<double>(MaximumDeltaTime)) * c.scale;
    c.delta = static_cast<float>(gameDelta);
    c.time += gameDelta;
}

void Time::SetInFixedStep(bool inFixed) {
    C().inFixed = inFixed;
}

void Time::AdvanceFixed() {
    C().fixedTime += FixedDeltaTime;
}

}  // namespace lf
