#include "foundation/records/HeroDataCollection.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

HeroDataCollection HeroDataCollection::Read(const lf::JsonReader& reader) {
    HeroDataCollection data;
    data.HeroDescr = reader.List<std::string>("HeroDescr", lf::JsonReader::Need::Required);
    return data;
}

std::string HeroDataCollection::GetHeroDescr(int index) const {
    if (index < 0 || index >= static_cast<int>(HeroDescr.size())) {
        lf::Debug::LogError("HeroDataCollection: HeroDescr[" + std::to_string(index) + "] is outside its " +
                            std::to_string(HeroDescr.size()) + " entries");
        return {};
    }
    return RVLocalization::GetText(HeroDescr[index]);
}
