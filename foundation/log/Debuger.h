#pragma once

#include <string_view>

#include "engine/core/ModuleState.h"

namespace lf {
class Object;
}

// The switchable warning and error log of the message bus. Lines go to the engine's log while
// DebugEnable is set. The context object is accepted for the callers' convenience; the engine's log has
// no place for it.
class Debuger {
  public:
    // The run's state, renewed at every engine reset.
    struct RunState {
        bool DebugEnable = true;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& DebugEnable = State().DebugEnable;

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const lf::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const lf::Object* context);
};
