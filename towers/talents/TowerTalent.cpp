#include "towers/talents/TowerTalent.h"

#include "engine/json/JsonReader.h"

TowerTalent TowerTalent::Read(const lf::JsonReader& reader) {
    TowerTalent talent;
    talent.className = reader.Get<std::string>("className", "", lf::JsonReader::Need::Required);
    talent.targetStageCount = reader.Int("targetStageCount", 0);
    return talent;
}
