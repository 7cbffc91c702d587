/*
 * Turns a map section into its bundle name and a tower id into its loaded configuration through
 * ABOperation, keeping no state.
 */
#include "foundation/pools/ABHelper.h"

#include "foundation/pools/ABOperation.h"
#include "foundation/records/TowerData.h"

std::optional<std::string> ABHelper::SectionMapToABName(SectionMap sec) {
    if (sec == SectionMap::Section01) return "ABMap/Chapter01";
    return std::nullopt;
}

std::shared_ptr<TowerData> ABHelper::LoadTowerData(const std::string& id) {
    return ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + id, true);
}
