/*
 * Each lookup scans the configured id list afresh and copies out matching ids, keeping no state,
 * so a call made before the configuration exists returns empty and a later one can succeed.
 */
#include "towers/core/TowerDataCenter.h"

#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"

namespace {
// Points into the configuration object rather than at a copy; null means no configuration, not an
// empty list.
const std::vector<std::string>* IdList() {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        lf::Debug::LogWarning("炮塔解锁列表缺少全局配置");
        return nullptr;
    }
    return &config->towerUnlockDictKey;
}
}  // namespace

std::vector<std::string> TowerDataCenter::GetUnlockTower(TowerClass towerClass) {
    std::vector<std::string> ids;
    const std::vector<std::string>* list = IdList();
    if (!list) return ids;
    for (const std::string& id : *list) {
        // The length test must come first, as it guards id[1]; "T101" yields 1.
        if (id.size() < 2 || id[1] < '0' || id[1] > '9') continue;
        if (id[1] - '0' == static_cast<int>(towerClass)) ids.push_back(id);
    }
    return ids;
}

std::map<TowerClass, std::vector<std::string>> TowerDataCenter::GetAllKindTower() {
    std::map<TowerClass, std::vector<std::string>> kinds;
    const std::vector<std::string>* list = IdList();
    if (!list) return kinds;
    for (const std::string& id : *list) {
        // Narrower than GetUnlockTower's digit test: 0 and 6 to 9 never become keys.
        if (id.size() < 2 || id[1] < '1' || id[1] > '5') continue;
        kinds[static_cast<TowerClass>(id[1] - '0')].push_back(id);
    }
    return kinds;
}
