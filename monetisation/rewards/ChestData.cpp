#include "monetisation/rewards/ChestData.h"

#include "engine/json/JsonReader.h"

ChestData ChestData::Read(const lf::JsonReader& r) {
    ChestData d;
    // The older layout's fields, read only so that an asset carrying them is accepted.
    d.totalWeight = r.Int("totalWeight", d.totalWeight);
    d.weightIndexList = r.List<int>("weightIndexList");
    d.awardTypeList = r.List<std::string>("awardTypeList");
    d.awardValueList = r.List<int>("awardValueList");
    d.awardValue2List = r.List<int>("awardValue2List");
    d.RandomChestTypeDatas =
        r.ReadList<SingleRandomData>("RandomChestTypeDatas", lf::JsonReader::Need::Required);
    return d;
}
