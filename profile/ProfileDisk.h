#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The disk steps of the save file. Every step answers with an error code and never throws: a file that
// cannot be read, a folder or a pipe where the file should be, a full disk or a read-only folder are
// results the profile decides on. Before each step a planted fault (tests only) may make it fail, so
// that every refusal of the file system can be shown without needing one.
class ProfileDisk {
  public:
    enum class Step { Look, Open, Read, Create, Write, Sync, Rename, Remove };
    // Asked before each step with the path it works on; a non-zero error makes the step fail with it.
    using Fault = std::function<std::error_code(Step step, const std::filesystem::path& path)>;
    // The step that puts a flushed temporary file in place of its target (a rename by default).
    using Replacer = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

    enum class Kind { Missing, File, NotAFile };
    struct Entry {
        Kind kind = Kind::Missing;
        std::uintmax_t size = 0;
        // For something that is not a file: "a folder", "a pipe" or "a device or socket".
        const char* what = "";
    };

    ProfileDisk(Fault fault, Replacer replacer, bool sync);

    // What stands at `path`: nothing, a regular file (with its size) or something else (a folder, a pipe,
    // a device). An error when it cannot be told.
    std::error_code Look(const std::filesystem::path& path, Entry& entry) const;

    // The whole regular file at `path`. It is opened without blocking and refused when what was opened is
    // not a regular file, so a pipe put there meanwhile is never waited on.
    std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const;

    // Copies the regular file `from` to `to`, which must not exist yet: nothing already at `to` is ever
    // replaced. The copy is synced; on any failure nothing is left at `to`.
    std::error_code CopyNew(const std::filesystem::path& from, const std::filesystem::path& to) const;

    // Replaces `path` whole: the bytes go to `path` + ".tmp", are flushed and synced, and that file is
    // then renamed over `path`. On failure the old file is untouched and no temporary file is left.
    std::error_code Replace(const std::filesystem::path& path, std::string_view bytes) const;

    // Whether a file can be made in `folder`: a small probe file is written, synced and removed.
    std::error_code ProbeFolder(const std::filesystem::path& folder) const;

    std::error_code Remove(const std::filesystem::path& path) const;

    // The names of the entries of `folder` (none when it cannot be listed).
    std::vector<std::string> Names(const std::filesystem::path& folder) const;

    static constexpr const char* kTempSuffix = ".tmp";
    static constexpr const char* kProbeName = "Data.probe";

  private:
    std::error_code Planted(Step step, const std::filesystem::path& path) const;
    // Writes all bytes to the open descriptor, then syncs it when asked.
    std::error_code WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) const;
    std::error_code SyncFile(int fd, const std::filesystem::path& path) const;
    void SyncFolder(const std::filesystem::path& folder) const;

    Fault fault_;
    Replacer replacer_;
    bool sync_;
};
