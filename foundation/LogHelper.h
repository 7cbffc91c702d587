#pragma once

#include <string_view>

// The switchable log of the game's code: every line goes to the engine's log while enableLog is set.
// The native side's log switch sets the flag.
class LogHelper {
  public:
    static bool enableLog;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
