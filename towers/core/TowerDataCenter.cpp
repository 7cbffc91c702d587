#include "towers/core/TowerDataCenter.h"

#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"

std::vector<std::string> TowerDataCenter::GetUnlockTower(TowerClass towerClass) {
    std::vector<std::string> ids;
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        lf::Debug::LogWarning("炮塔解锁列表缺少全局配置");
        return ids;
    }
    for (const std::string& id : config->towerUnlockDictKey) {
        if (id.size() < 2 || id[1] < '0' || id[1] > '9') continue;
        if (id[1] - '0' == static_cast<int>(towerClass)) ids.push_back(id);
    }
    return ids;
}

std::map<TowerClass, std::vector<std::string>> TowerDataCenter::GetAllKindTower() {
    std::map<TowerClass, std::vector<std::string>> families;
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        lf::Debug::LogWarning("炮塔解锁列表缺少全局配置");
        return families;
    }
    for (const std::string& id : config->towerUnlockDictKey) {
        if (id.size() < 2 || id[1] < '1' || id[1] > '5') continue;
        families[static_cast<TowerClass>(id[1] - '0')].push_back(id);
    }
    return families;
}
