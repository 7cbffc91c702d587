/*
 * Resolves one asset to files on disk for a loader, reads them and records whether a problem has
 * been logged. A loader picks a file with FindFile, reads it with ReadFile, and reports trouble
 * through Fail or WrongType. Both set a flag that AssetStore::LoadErased checks before it logs a
 * line of its own.
 */
#include "engine/assets/AssetRequest.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace lf {

namespace {
constexpr std::uintmax_t kLargestFile = 256u << 20;  // far beyond any asset; guards against odd files
}

AssetRequest::AssetRequest(std::string bundle, std::string name, std::filesystem::path folder, bool strict)
    : bundle_(std::move(bundle)), name_(std::move(name)), folder_(std::move(folder)), strict_(strict) {
    // Built from the members, since the parameters have been moved from by now. An empty bundle
    // gives the bare name, with no leading slash.
    location_ = bundle_.empty() ? name_ : bundle_ + "/" + name_;
}

std::filesystem::path AssetRequest::FileWith(std::string_view extension) const {
    // The extension is appended, not substituted, so a name with a dot in it keeps all its parts.
    return folder_ / (name_ + std::string(extension));
}

std::optional<std::filesystem::path> AssetRequest::FindFile(
    std::initializer_list<std::string_view> extensions) const {
    for (std::string_view extension : extensions) {
        std::filesystem::path path = FileWith(extension);
        std::error_code ec;
        // The error code overload makes an unreadable path count as absent instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> AssetRequest::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kLargestFile) {
        Fail("cannot read " + path.filename().string() + (ec ? " (" + ec.message() + ")" : " (too large)"));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot open " + path.filename().string());
        return std::nullopt;
    }
    // The size found in one read; a file that has grown since is read on to its end all the same.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives fewer bytes; the zero padding is cut off
    // here.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("cannot read " + path.filename().string());
        return std::nullopt;
    }
    return bytes;
}

// Logging does not end the load: the loader must still return none itself.
void AssetRequest::Fail(std::string_view why) {
    reported_ = true;
    Debug::LogError("AssetStore: " + location_ + ": " + std::string(why));
}

void AssetRequest::WrongType(std::string_view actualType, std::string_view askedType) {
    reported_ = true;
    Debug::LogWarning("AssetStore: " + location_ + " is a " + std::string(actualType) + ", not a " +
                      std::string(askedType));
}

}  // namespace lf
