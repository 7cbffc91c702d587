/*
 * Turns one JSON text-table asset into its list of strings, requiring the list to be present.
 */
#include "foundation/text/RVLocalizationAsset.h"

#include "engine/json/JsonReader.h"

RVLocalizationAsset RVLocalizationAsset::Read(const lf::JsonReader& reader) {
    RVLocalizationAsset asset;
    asset.contentArray = reader.List<std::string>("contentArray", lf::JsonReader::Need::Required);
    return asset;
}
