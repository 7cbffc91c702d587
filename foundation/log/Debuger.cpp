/*
 * Tests DebugEnable at the moment of each call, so a suppressed line is lost, not kept; the
 * context overloads share that test.
 */
#include "foundation/log/Debuger.h"

#include "engine/core/Log.h"

void Debuger::LogWarning(std::string_view message) {
    if (DebugEnable) lf::Debug::LogWarning(message);
}

void Debuger::LogWarning(std::string_view message, const lf::Object*) {
    LogWarning(message);
}

void Debuger::LogError(std::string_view message) {
    if (DebugEnable) lf::Debug::LogError(message);
}

void Debuger::LogError(std::string_view message, const lf::Object*) {
    LogError(message);
}
