#pragma once

#include <string_view>

#include "engine/core/ModuleState.h"
#include "engine/text/TextFormat.h"

// The switchable log of the game's code: every line goes to the engine's log while enableLog is set.
// The native side's log switch sets the flag. The Format forms take composite formats ("{0}").
class LogHelper {
  public:
    // The run's state, renewed at every engine reset.
    struct RunState {
        bool enableLog = true;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& enableLog = State().enableLog;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (enableLog) Log(lf::TextFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (enableLog) LogWarning(lf::TextFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (enableLog) LogError(lf::TextFormat::Format(format, args...));
    }
};
