#include "foundation/records/SingleRandomData.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

SingleRandomData SingleRandomData::Read(const lf::JsonReader& r) {
    SingleRandomData d;
    d.RandomType = r.String("RandomType", d.RandomType, kNeed);
    d.MinValue = r.Int("MinValue", d.MinValue, kNeed);
    d.MaxValue = r.Int("MaxValue", d.MaxValue, kNeed);
    d.Weight = r.Int("Weight", d.Weight, kNeed);
    // CacluteWeight is a working field that every draw rewrites; assets do not carry it.
    return d;
}
