/*
 * Passes text to the engine's log while Open is set and drops it otherwise. The single-message
 * forms test Open themselves; the context, titled, array and coloured forms build on those, so the
 * one switch governs them too. An exception is reduced to its what() text.
 */
#include "foundation/log/LogTool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

void LogTool::Log(std::string_view message) {
    if (Open) lf::Debug::Log(message);
}
void LogTool::Log(std::string_view message, const lf::Object*) {
    Log(message);
}

void LogTool::LogWarning(std::string_view message) {
    if (Open) lf::Debug::LogWarning(message);
}
void LogTool::LogWarning(std::string_view message, const lf::Object*) {
    LogWarning(message);
}

void LogTool::LogError(std::string_view message) {
    if (Open) lf::Debug::LogError(message);
}
void LogTool::LogError(std::string_view message, const lf::Object*) {
    LogError(message);
}

void LogTool::LogException(const std::exception& exception) {
    if (Open) lf::Debug::LogException(exception.what());
}
void LogTool::LogException(const std::exception& exception, const lf::Object*) {
    LogException(exception);
}

void LogTool::LogAssertion(std::string_view) {}
void LogTool::LogAssertion(std::string_view, const lf::Object*) {}

void LogTool::LogRedInfo(std::string_view message) {
    // The message fills {0} with a space on either side: "hi" becomes "<color=red> hi </color>".
    LogFormat("<color=red> {0} </color>", message);
}
void LogTool::LogGreenInfo(std::string_view message) {
    LogFormat("<color=green> {0} </color>", message);
}
void LogTool::LogYellowInfo(std::string_view message) {
    LogFormat("<color=yellow> {0} </color>", message);
}

// The line is joined before Log tests Open, so the work is done even while the log is off. Title
// "Ids" with "1" and "2" gives "Ids:[1][2]"; an empty list gives "Ids:".
void LogTool::LogArray(std::string_view title, const std::vector<std::string>& messages, const lf::Object*) {
    std::string line(title);
    line += ":";
    for (const std::string& m : messages)
        line += "[" + m + "]";
    Log(line);
}

void LogTool::Log(std::string_view title, std::string_view message) {
    Log("Title = " + std::string(title) + "\nMessage =" + std::string(message));
}

void LogTool::LogStart(std::string_view title, std::string_view t) {
    Log(title, t);
}
void LogTool::LogEnd(std::string_view title, std::string_view t) {
    Log(title, t);
}

std::string LogTool::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // A name that cannot be demangled is returned in its raw form.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
