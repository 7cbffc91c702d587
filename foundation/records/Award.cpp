/*
 * Reads a reward from JSON, with all three keys required, and converts its float amount to an int.
 */
#include "foundation/records/Award.h"

#include <cmath>
#include <limits>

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

int Award::Amount() const {
    // NaN and out-of-range values are handled before the cast, whose result would be undefined for
    // them.
    if (std::isnan(addValue)) return 0;
    // As a float the int maximum rounds up to 2147483648, so >= is needed to catch that value too.
    if (addValue >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (addValue <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(addValue);
}
