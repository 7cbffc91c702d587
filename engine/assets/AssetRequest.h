#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

// One load, as the asset store hands it to the loader of the asked type: where the asset is, and ways to
// find and read its files. A loader returns none when there is no asset of its type there; the store then
// logs the miss or the wrong type. A loader that finds the asset unusable says why (Fail), so that the
// store adds no line of its own.
class AssetRequest {
  public:
    AssetRequest(std::string bundle, std::string name, std::filesystem::path folder, bool strict);

    const std::string& Bundle() const { return bundle_; }
    const std::string& Name() const { return name_; }
    // "bundle/name", as log lines name the asset.
    const std::string& Location() const { return location_; }
    // The bundle's folder on disk.
    const std::filesystem::path& Folder() const { return folder_; }
    // True while the content checker loads: readers report every missing field.
    bool Strict() const { return strict_; }

    // The asset's file with this extension (".json", ".atlas.json"), whether it exists or not.
    std::filesystem::path FileWith(std::string_view extension) const;
    // The first of the asset's files that exists, trying the extensions in order.
    std::optional<std::filesystem::path> FindFile(std::initializer_list<std::string_view> extensions) const;
    // A file's bytes; none (logged, and the load counts as reported) when it cannot be read.
    std::optional<std::string> ReadFile(const std::filesystem::path& path);

    // The asset is there but unusable: logs an error naming the asset, and the store adds nothing.
    void Fail(std::string_view why);
    // The asset is there but of another type: logs a warning naming both types.
    void WrongType(std::string_view actualType, std::string_view askedType);
    // The loader has logged the problem itself.
    void MarkReported() { reported_ = true; }
    bool Reported() const { return reported_; }

  private:
    std::string bundle_;
    std::string name_;
    std::string location_;
    std::filesystem::path folder_;
    bool strict_ = false;
    bool reported_ = false;
};

}  // namespace lf
