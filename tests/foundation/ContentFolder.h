#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "tests/support/TempDir.h"

namespace lf::test {

// A temporary content folder that the asset store reads: bundle files below GameRes/, built-in resources
// below Resources/.
class ContentFolder {
  public:
    ContentFolder() { AssetStore::SetAssetsDir(dir_.Path()); }

    void Write(std::string_view path, std::string_view bytes) const {
        std::filesystem::path file = dir_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A text table asset ("GameRes/<bundle>/<name>.json") with these entries.
    void Table(std::string_view bundle, std::string_view name,
               const std::vector<std::string>& entries) const {
        std::string json = "{\"$type\": \"RVLocalizationAsset\", \"contentArray\": [";
        for (size_t i = 0; i < entries.size(); ++i)
            json += (i ? ", \"" : "\"") + entries[i] + "\"";
        json += "]}";
        Write("GameRes/" + std::string(bundle) + "/" + std::string(name) + ".json", json);
    }

  private:
    TempDir dir_;
};

}  // namespace lf::test
