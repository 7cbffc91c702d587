#pragma once

#include <string>
#include <vector>

#include "foundation/records/ResourceType.h"
#include "foundation/records/SingleRandomData.h"

namespace lf {
class JsonReader;
}

// One row of a special-sale table: a draw row with the currency and price of the good it names.
class SingleRandomDataSpSell : public SingleRandomData {
  public:
    static SingleRandomDataSpSell Read(const lf::JsonReader& reader);

    ResourceType resType = ResourceType::None;
    int price = 0;
};

// A special-sale table of "ABConfig/Prize": "Outlet01" (the paid goods, and the price row of every kind
// of good) and "Outlet02" (the goods of the free first cell). Only spSellRandomData is read; the fields
// before it are an older layout that nothing reads (an asset may leave them out).
class OutletData {
  public:
    static constexpr const char* kBundle = "ABConfig/Prize";
    static OutletData Read(const lf::JsonReader& reader);

    int totalWeight = 0;
    std::vector<int> weightIndexList;
    std::vector<std::string> awardTypeList;
    std::vector<int> awardValueList;
    std::vector<ResourceType> resourTypeList;
    std::vector<int> priceList;
    std::vector<SingleRandomDataSpSell> spSellRandomData;
};
