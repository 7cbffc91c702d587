/*
 * Creates the single manager on first use and empties its registry at both init and close, so
 * nothing registered before either call survives it.
 */
#include "foundation/config/ConfigInfoManager.h"

#include "foundation/log/LogTool.h"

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
