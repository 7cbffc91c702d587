/*
 * Forwards each line at its own severity while enableLog is set; lines arriving while it is off
 * are lost.
 */
#include "foundation/log/LogHelper.h"

#include "engine/core/Log.h"

void LogHelper::Log(std::string_view message) {
    if (enableLog) lf::Debug::Log(message);
}

void LogHelper::LogWarning(std::string_view message) {
    if (enableLog) lf::Debug::LogWarning(message);
}

void LogHelper::LogError(std::string_view message) {
    if (enableLog) lf::Debug::LogError(message);
}
