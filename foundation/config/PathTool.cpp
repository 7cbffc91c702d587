/*
 * Answers questions about path text and, in SeekDirectoryByPath alone, touches the disk. The
 * simple getters forward to std::filesystem; the root-based ones cut the path with Parts, find the
 * root with LastRoot and rebuild the wanted range with Join, which writes "/" whatever the input
 * used.
 */
#include "foundation/config/PathTool.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Parts(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is added even when empty, so there is at least one part and "a/b/" ends in an
    // empty file name.
    parts.push_back(current);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i)
        out += (i == from ? "" : "/") + parts[i];
    return out;
}

// The index of the last folder named root (never the file name), or -1.
long LastRoot(const std::vector<std::string>& parts, std::string_view root) {
    // Starting at size - 2 skips the file name; the signed type lets a one-part path start at -1
    // and skip the loop.
    for (long i = static_cast<long>(parts.size()) - 2; i >= 0; --i)
        if (parts[static_cast<size_t>(i)] == root) return i;
    return -1;
}

}  // namespace

std::string PathTool::GetFileName(std::string_view path) {
    return fs::path(std::string(path)).filename().string();
}
std::string PathTool::GetFileNameWithoutExtension(std::string_view path) {
    return fs::path(std::string(path)).stem().string();
}
std::string PathTool::GetExtension(std::string_view path) {
    return fs::path(std::string(path)).extension().string();
}
std::string PathTool::GetDirectoryName(std::string_view path) {
    return fs::path(std::string(path)).parent_path().string();
}

std::string PathTool::GetPathWithOutRoot(std::string_view root, std::string_view path) {
    std::vector<std::string> parts = Parts(path);
    long at = LastRoot(parts, root);
    return at < 0 ? std::string(path) : Join(parts, static_cast<size_t>(at) + 1, parts.size());
}

std::string PathTool::GetPathWithOutFileAndRoot(std::string_view root, std::string_view path) {
    std::vector<std::string> parts = Parts(path);
    long at = LastRoot(parts, root);
    size_t from = at < 0 ? 0 : static_cast<size_t>(at) + 1;
    // With root "Res", "a/Res/c.txt" has 3 parts and from = 2, so no folder is left;
    // "a/Res/b/c.txt" passes and yields "b".
    if (from + 1 >= parts.size()) return "";
    return Join(parts, from, parts.size() - 1);
}

std::string PathTool::GetRelativePath(std::string_view root, std::string_view path) {
    std::vector<std::string> parts = Parts(path);
    long at = LastRoot(parts, root);
    return at < 0 ? std::string(path) : Join(parts, static_cast<size_t>(at), parts.size());
}

bool PathTool::SeekDirectoryByPath(std::string_view path, bool create) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path p{std::string(path)};
    if (fs::is_directory(p, ec)) return true;
    if (!create) return false;
    fs::create_directories(p, ec);
    // The error code decides, because create_directories returns false when it had nothing to
    // create.
    return !ec;
}
