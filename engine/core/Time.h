#pragma once

namespace lf {

// Frame time. The engine advances it once per frame from the real frame time it is given:
// game delta = min(real delta, MaximumDeltaTime) x time scale; real (unscaled) time is not scaled.
// Inside a fixed step, DeltaTime reads the fixed step.
class Time {
  public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart() { return static_cast<float>(TimeAsDouble()); }
    static double TimeAsDouble();
    static float UnscaledTime() { return static_cast<float>(UnscaledTimeAsDouble()); }
    static double UnscaledTimeAsDouble();
    static float RealtimeSinceStartup() { return static_cast<float>(UnscaledTimeAsDouble()); }
    static double FixedTimeAsDouble();
    // The frame's game time, also while a fixed step runs; routines measure their waits on it.
    static double FrameTimeAsDouble();
    static int FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

  private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double realDelta);
    static void SetInFixedStep(bool inFixed);
    static void AdvanceFixed();
};

}  // namespace lf
