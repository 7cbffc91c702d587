#pragma once

#include <string>
#include <vector>

#include "foundation/records/SingleRandomData.h"

namespace lf {
class JsonReader;
}

// The weighted draw table of one chest level: "C01" silver, "C02" gold and "C03" diamond in
// "ABConfig/Prize". Only RandomChestTypeDatas is drawn from; the five fields before it are an older table
// layout that the asset format still carries and nothing reads (an asset may leave them out).
class ChestData {
  public:
    static constexpr const char* kBundle = "ABConfig/Prize";
    static ChestData Read(const lf::JsonReader& reader);

    int totalWeight = 0;
    std::vector<int> weightIndexList;
    std::vector<std::string> awardTypeList;
    std::vector<int> awardValueList;
    std::vector<int> awardValue2List;
    std::vector<SingleRandomData> RandomChestTypeDatas;
};
