#pragma once

#include <string>
#include <vector>

namespace lf {
class JsonReader;
}

// One column of the text tables: the keys asset "KEY" lists the keys, each language asset ("CNS", "EN")
// the texts in the keys' order.
class RVLocalizationAsset {
  public:
    static constexpr const char* kAssetType = "RVLocalizationAsset";
    static RVLocalizationAsset Read(const lf::JsonReader& reader);

    std::vector<std::string> contentArray;
};
