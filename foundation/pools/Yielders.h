#pragma once

#include <map>
#include <memory>

#include "engine/routine/Routine.h"

// Shared wait objects for routines: one end-of-frame wait, one fixed-step wait and one game-time wait per
// length in seconds (lengths within 0.00001 of each other are the same one). Routines `co_await *wait`.
class Yielders {
  public:
    static constexpr float kSameLength = 0.00001f;

    // True: waits are shared; false: each request makes a new one.
    static bool Enabled;
    // Counts every request.
    static int _internalCounter;

    static std::shared_ptr<const lf::EndOfFrame> EndOfFrame();
    static std::shared_ptr<const lf::NextFixedStep> FixedUpdate();
    static std::shared_ptr<const lf::WaitForSeconds> GetWaitForSeconds(float seconds);
    static void ClearWaitForSeconds();
    static int CachedWaitCount();

  private:
    struct Lengths {
        bool operator()(float a, float b) const { return a < b - kSameLength; }
    };
    static void HookReset();
    static std::shared_ptr<const lf::EndOfFrame> _endOfFrame;
    static std::shared_ptr<const lf::NextFixedStep> _fixedUpdate;
    static std::map<float, std::shared_ptr<const lf::WaitForSeconds>, Lengths> _waitForSecondsYielders;
};
