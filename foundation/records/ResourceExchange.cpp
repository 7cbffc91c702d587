/*
 * Reads one exchange record from JSON: a resource and an amount on each side, with all four keys
 * required and the record's own defaults handed to the reader.
 */
#include "foundation/records/ResourceExchange.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

ResourceExchange ResourceExchange::Read(const lf::JsonReader& r) {
    ResourceExchange e;
    e.ConsumeResource = r.Enum("ConsumeResource", e.ConsumeResource, kNeed);
    e.ConsumeCount = r.Float("ConsumeCount", e.ConsumeCount, kNeed);
    e.GetResource = r.Enum("GetResource", e.GetResource, kNeed);
    e.GetCount = r.Float("GetCount", e.GetCount, kNeed);
    return e;
}
