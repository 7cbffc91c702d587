#pragma once

#include <string>

#include "engine/containers/OrderedDictionary.h"

// A language's table as one record, for dumping: its code and its key -> text pairs in order.
class RVLocalizationData {
  public:
    std::string LanguageType;
    lf::OrderedDictionary<std::string, std::string> LanguageData;

    // "LanguageType:" + code, then "\nKey:[" + key + "]|Value:[" + value + "]" for each pair.
    std::string ToString() const;
};
