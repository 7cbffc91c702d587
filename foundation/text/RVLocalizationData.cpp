/*
 * Dumps the table by walking its own keys, so each lookup finds its value.
 */
#include "foundation/text/RVLocalizationData.h"

std::string RVLocalizationData::ToString() const {
    std::string out = "LanguageType:" + LanguageType;
    for (const std::string& key : LanguageData.Keys())
        out += "\nKey:[" + key + "]|Value:[" + *LanguageData.Find(key) + "]";
    return out;
}
