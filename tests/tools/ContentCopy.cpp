/*
 * Mirrors the repository's GameRes tree into a temporary folder as real directories holding
 * symbolic links, then lets a test replace or delete single files. The JSON writer goes through
 * WriteText, which swaps a link for a real file, so the repository's content stays as it was.
 */
#include "tests/tools/ContentCopy.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/common/ContentJson.h"

namespace lf::test {

std::filesystem::path RepositoryAssets() {
    // Without the variable the assets are looked for below the working directory.
    const char* source = std::getenv("LANTERNFIELD_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets";
}

ContentCopy::ContentCopy() {
    const std::filesystem::path from = RepositoryAssets() / "GameRes";
    std::filesystem::create_directories(GameRes());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path to = GameRes() / std::filesystem::relative(entry.path(), from);
        // The iterator yields a directory before its contents, so a link's parent exists by then.
        // The link target is made absolute because a relative one would be resolved from the
        // link's own folder.
        if (entry.is_directory())
            std::filesystem::create_directories(to);
        else
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), to);
    }
}

Json ContentCopy::ReadJson(const std::string& relative) const {
    std::ifstream in(GameRes() / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto json = JsonReader::Parse(text.str(), relative);
    // Text that does not parse gives a default Json instead of an error.
    return json ? *json : Json();
}

void ContentCopy::WriteJson(const std::string& relative, const Json& value) const {
    WriteText(relative, ContentJson::Dump(value) + "\n");
}

void ContentCopy::WriteText(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = GameRes() / relative;
    // The link has to go first: opening it for writing would follow it and overwrite the
    // repository's file.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ContentCopy::Remove(const std::string& relative) const {
    std::filesystem::remove(GameRes() / relative);
}

}  // namespace lf::test
