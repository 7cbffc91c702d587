/*
 * Reads one wave and its spawn entries from JSON and finds an entry by its instance id.
 */
#include "foundation/records/EnemyConfigHolder.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

EnemyConfigHolder EnemyConfigHolder::Read(const lf::JsonReader& r) {
    EnemyConfigHolder h;
    h.StageIndex = static_cast<std::int16_t>(r.Int("StageIndex", h.StageIndex, kNeed));
    h.RoundIndex = static_cast<std::int16_t>(r.Int("RoundIndex", h.RoundIndex, kNeed));
    h.beginTime = r.Float("beginTime", h.beginTime, kNeed);
    h.finalTime = r.Float("finalTime", h.finalTime, kNeed);
    h.ECData = r.ReadList<EnemyConfig>("ECData", kNeed);
    return h;
}

// Scans in list order. The pointer refers into ECData, so it holds only while the list is
// unchanged and the holder lives.
const EnemyConfig* EnemyConfigHolder::GetConfigWithId(std::string_view id) const {
    for (const EnemyConfig& entry : ECData)
        if (entry.InstanceId == id) return &entry;
    return nullptr;
}
