#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The content folder the program reads: the one given with --assets, else the one found from where the
// program lives (not from the current folder), so that the program runs the same from anywhere.
class AssetsFolder {
  public:
    // How many folders up from the program's own folder the search for "assets" goes: a build in
    // <repo>/build/bin finds <repo>/assets.
    static constexpr int kLevelsUp = 2;

    // The folder holding the running program (from /proc/self/exe, else from `argv0`).
    static std::filesystem::path ProgramFolder(const char* argv0);
    // The nearest "assets" folder holding "GameRes" in `programFolder` or the kLevelsUp folders above it;
    // none when there is none.
    static std::optional<std::filesystem::path> Beside(const std::filesystem::path& programFolder);
    // Empty when `dir` can serve as the content folder; else why not (it does not exist, is a file, or
    // holds no "GameRes").
    static std::string Problem(const std::filesystem::path& dir);
};
