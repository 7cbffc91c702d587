#pragma once

#include <filesystem>
#include <string>

#include "engine/json/JsonReader.h"
#include "tests/support/TempDir.h"

namespace lf::test {

// The repository's content folder, where the tests read it.
std::filesystem::path RepositoryAssets();

// A copy of the repository's content (folders made afresh, files linked, so it costs little) that a test
// may break: a file it edits or writes replaces the link by a file of its own.
class ContentCopy {
  public:
    ContentCopy();

    const std::filesystem::path& Dir() const { return dir_.Path(); }
    std::filesystem::path GameRes() const { return dir_.Path() / "GameRes"; }

    Json ReadJson(const std::string& relative) const;
    void WriteJson(const std::string& relative, const Json& value) const;
    void WriteText(const std::string& relative, const std::string& text) const;
    void Remove(const std::string& relative) const;

  private:
    TempDir dir_;
};

}  // namespace lf::test
