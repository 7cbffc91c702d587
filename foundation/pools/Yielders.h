#pragma once

#include <map>
#include <memory>

#include "engine/core/ModuleState.h"
#include "engine/routine/Routine.h"

// Shared wait objects for routines: one end-of-frame wait, one fixed-step wait and one game-time wait per
// length in seconds (lengths within 0.00001 of each other are the same one). Routines `co_await *wait`.
class Yielders {
  public:
    static constexpr float kSameLength = 0.00001f;

  private:
    struct Lengths {
        bool operator()(float a, float b) const { return a < b - kSameLength; }
    };

  public:
    // The run's state, renewed at every engine reset.
    struct RunState {
        // True: waits are shared; false: each request makes a new one.
        bool Enabled = true;
        // Counts every request.
        int _internalCounter = 0;
        std::shared_ptr<const lf::EndOfFrame> _endOfFrame = std::make_shared<lf::EndOfFrame>();
        std::shared_ptr<const lf::NextFixedStep> _fixedUpdate = std::make_shared<lf::NextFixedStep>();
        std::map<float, std::shared_ptr<const lf::WaitForSeconds>, Lengths> _waitForSecondsYielders;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& Enabled = State().Enabled;
    static inline int& _internalCounter = State()._internalCounter;

    static std::shared_ptr<const lf::EndOfFrame> EndOfFrame();
    static std::shared_ptr<const lf::NextFixedStep> FixedUpdate();
    static std::shared_ptr<const lf::WaitForSeconds> GetWaitForSeconds(float seconds);
    static void ClearWaitForSeconds();
    static int CachedWaitCount();

  private:
    static inline std::shared_ptr<const lf::EndOfFrame>& _endOfFrame = State()._endOfFrame;
    static inline std::shared_ptr<const lf::NextFixedStep>& _fixedUpdate = State()._fixedUpdate;
    static inline std::map<float, std::shared_ptr<const lf::WaitForSeconds>, Lengths>&
        _waitForSecondsYielders = State()._waitForSecondsYielders;
};
