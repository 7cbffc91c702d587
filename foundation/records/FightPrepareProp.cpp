/*
 * Builds one offer of the pre-battle shop from JSON; all four fields are marked required, so no
 * part of an offer is optional.
 */
#include "foundation/records/FightPrepareProp.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

FightPrepareProp FightPrepareProp::Read(const lf::JsonReader& r) {
    FightPrepareProp p;
    p.propType = r.Enum("propType", p.propType, kNeed);
    p.propCount = r.Int("propCount", p.propCount, kNeed);
    p.resType = r.Enum("resType", p.resType, kNeed);
    p.sellPrice = r.Int("sellPrice", p.sellPrice, kNeed);
    return p;
}
