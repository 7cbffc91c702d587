#include "foundation/records/Award.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

Award Award::Read(const lf::JsonReader& r) {
    Award a;
    a.awardType = r.Enum("awardType", a.awardType, kNeed);
    a.addValue = r.Float("addValue", a.addValue, kNeed);
    a.rewardThingType = r.String("rewardThingType", a.rewardThingType, kNeed);
    return a;
}
