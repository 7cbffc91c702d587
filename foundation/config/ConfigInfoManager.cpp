#include "foundation/config/ConfigInfoManager.h"

#include "engine/core/Engine.h"
#include "foundation/log/LogTool.h"

std::unique_ptr<ConfigInfoManager> ConfigInfoManager::mInstance;

namespace {
const bool kResetHooked =
    (lf::Engine::AddResetHandler([] { ConfigInfoManager::getInstance().mConfigInfoDataDict.clear(); }), true);
}

ConfigInfoManager& ConfigInfoManager::getInstance() {
    if (!mInstance) mInstance = std::make_unique<ConfigInfoManager>();
    return *mInstance;
}

bool ConfigInfoManager::init() {
    mConfigInfoDataDict.clear();
    return true;
}

void ConfigInfoManager::start() {
    LogTool::LogGreenInfo("ConfigInfoManager Start Succeed");
}

void ConfigInfoManager::close() {
    mConfigInfoDataDict.clear();
    LogTool::LogGreenInfo("ConfigInfoManager Close Succeed");
}
