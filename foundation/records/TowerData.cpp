#include "foundation/records/TowerData.h"

#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

TowerData TowerData::Read(const lf::JsonReader& reader) {
    TowerData data;
    data.towerName = reader.String("towerName", data.towerName, lf::JsonReader::Need::Required);
    return data;
}

std::string TowerData::GetTowerName() const {
    return RVLocalization::GetText(towerName);
}
