/*
 * Scans the entries in order; the first match wins, otherwise null.
 */
#include "units/EnemyConfigHolder.h"

const EnemyConfig* EnemyConfigHolder::GetConfigWithId(std::string_view id) const {
    for (const EnemyConfig& entry : ECData)
        if (entry.InstanceId == id) return &entry;
    return nullptr;
}
