#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lf {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine's log. Every line goes to the listeners in the order they were added; the desktop program
// adds a console printer, the file log of the game adds itself, tests add a capture. A listener may not
// add or remove listeners while it is being called.
class Debug {
  public:
    using Listener = std::function<void(LogType type, std::string_view message, std::string_view stackTrace)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Removes every listener; part of the engine reset between tests.
    static void ResetListeners();
};

}  // namespace lf
