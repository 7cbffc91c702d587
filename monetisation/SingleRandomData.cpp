#include "monetisation/SingleRandomData.h"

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
    // A working field that every draw rewrites; assets need not carry it.
    d.CacluteWeight = r.Int("CacluteWeight", d.CacluteWeight);
    return d;
}
