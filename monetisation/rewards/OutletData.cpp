/*
 * Builds special-sale tables from JSON. The list of sale rows must be present, and a row is read
 * as an ordinary draw row before its currency and price are added.
 */
#include "monetisation/rewards/OutletData.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

SingleRandomDataSpSell SingleRandomDataSpSell::Read(const lf::JsonReader& r) {
    SingleRandomDataSpSell d;
    // Assigning through the base reference fills the inherited draw fields and leaves the two sale
    // fields to the lines below.
    static_cast<SingleRandomData&>(d) = SingleRandomData::Read(r);
    d.resType = r.Enum("resType", d.resType, kNeed);
    d.price = r.Int("price", d.price, kNeed);
    return d;
}

OutletData OutletData::Read(const lf::JsonReader& r) {
    OutletData d;
    d.totalWeight = r.Int("totalWeight", d.totalWeight);
    d.weightIndexList = r.List<int>("weightIndexList");
    d.awardTypeList = r.List<std::string>("awardTypeList");
    d.awardValueList = r.List<int>("awardValueList");
    d.resourTypeList = r.List<ResourceType>("resourTypeList");
    d.priceList = r.List<int>("priceList");
    d.spSellRandomData = r.ReadList<SingleRandomDataSpSell>("spSellRandomData", kNeed);
    return d;
}
