/*
 * Reads one battle pass points entry from JSON, with both its type and its amount required.
 */
#include "foundation/records/BattlePassResource.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

BattlePassResource BattlePassResource::Read(const lf::JsonReader& r) {
    BattlePassResource b;
    b.resourceType = r.Enum("resourceType", b.resourceType, kNeed);
    b.addValue = r.Int("addValue", b.addValue, kNeed);
    return b;
}
