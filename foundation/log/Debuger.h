#pragma once

#include <string_view>

namespace lf {
class Object;
}

// The switchable warning and error log of the message bus. Lines go to the engine's log while
// DebugEnable is set. The context object is accepted for the callers' convenience; the engine's log has
// no place for it.
class Debuger {
  public:
    static bool DebugEnable;

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const lf::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const lf::Object* context);
};
