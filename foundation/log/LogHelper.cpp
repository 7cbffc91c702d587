#include "foundation/log/LogHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

bool LogHelper::enableLog = true;

namespace {
const bool kResetHooked = (lf::Engine::AddResetHandler([] { LogHelper::enableLog = true; }), true);
}  // namespace

void LogHelper::Log(std::string_view message) {
    if (enableLog) lf::Debug::Log(message);
}

void LogHelper::LogWarning(std::string_view message) {
    if (enableLog) lf::Debug::LogWarning(message);
}

void LogHelper::LogError(std::string_view message) {
    if (enableLog) lf::Debug::LogError(message);
}
