#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/text/TextFormat.h"

namespace lf {
class Object;
}

// A second switchable log with coloured and titled variants, used by the configuration-table pipeline.
// Every line goes to the engine's log while Open is set. The context object is accepted for the callers'
// convenience; the engine's log has no place for it. The assertion forms write nothing.
class LogTool {
  public:
    // The run's state, renewed at every engine reset.
    struct RunState {
        bool Open = true;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& Open = State().Open;

    static void Log(std::string_view message);
    static void Log(std::string_view message, const lf::Object* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const lf::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const lf::Object* context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const lf::Object* context);
    static void LogAssertion(std::string_view message);
    static void LogAssertion(std::string_view message, const lf::Object* context);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (Open) Log(lf::TextFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogFormat(const lf::Object*, std::string_view format, const Args&... args) {
        LogFormat(format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (Open) LogWarning(lf::TextFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(const lf::Object*, std::string_view format, const Args&... args) {
        LogWarningFormat(format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (Open) LogError(lf::TextFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(const lf::Object*, std::string_view format, const Args&... args) {
        LogErrorFormat(format, args...);
    }
    template <class... Args>
    static void LogAssertionFormat(std::string_view, const Args&...) {}

    static void LogRedInfo(std::string_view message);
    static void LogGreenInfo(std::string_view message);
    static void LogYellowInfo(std::string_view message);
    // One line: title, ":", then each message in "[" and "]".
    static void LogArray(std::string_view title, const std::vector<std::string>& messages,
                         const lf::Object* context = nullptr);
    // "Title = " + title + "\nMessage =" + message.
    static void Log(std::string_view title, std::string_view message);
    static void LogStart(std::string_view title, std::string_view t);
    static void LogEnd(std::string_view title, std::string_view t);
    // The titled line with the type's name as title.
    template <class T>
    static void LogStart(std::string_view t) {
        LogStart(TypeName(typeid(T)), t);
    }
    template <class T>
    static void LogEnd(std::string_view t) {
        LogEnd(TypeName(typeid(T)), t);
    }

    // The demangled name of a type ("TipsEnum", "std::vector<int, std::allocator<int> >").
    static std::string TypeName(const std::type_info& type);
};
