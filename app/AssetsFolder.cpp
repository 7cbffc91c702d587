/*
 * Finds the running program's folder, then climbs from it until a folder's "assets" child passes
 * Problem, whose empty string means usable.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path AssetsFolder::ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) self = fs::weakly_canonical(fs::absolute(argv0 ? argv0 : ".", ec), ec);
    return self.parent_path();
}

std::optional<fs::path> AssetsFolder::Beside(const fs::path& programFolder) {
    fs::path dir = programFolder;
    // With kLevelsUp at 2 this tries three folders: the program's own, its parent and its
    // grandparent. A relative path can run out sooner, when its parent becomes empty.
    for (int level = 0; level <= kLevelsUp && !dir.empty(); ++level) {
        fs::path candidate = dir / "assets";
        if (Problem(candidate).empty()) return candidate;
        if (!dir.has_relative_path()) break;  // the root has no parent
        dir = dir.parent_path();
    }
    return std::nullopt;
}

std::string AssetsFolder::Problem(const fs::path& dir) {
    std::error_code ec;
    // One status call serves both checks below, and `ec` keeps it from throwing.
    fs::file_status status = fs::status(dir, ec);
    if (!fs::exists(status)) return dir.string() + " does not exist";
    if (!fs::is_directory(status)) return dir.string() + " is a file, not a folder";
    if (!fs::is_directory(dir / "GameRes", ec))
        return dir.string() + " holds no \"GameRes\" folder, so it is not a content folder";
    return {};
}
