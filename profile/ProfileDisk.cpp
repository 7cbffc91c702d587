/*
 * Wraps the POSIX file calls in steps that return an error code. New contents go through a fixed
 * chain: open, WriteAll, SyncFile, an explicit close, and at last SyncFolder. Replace puts a
 * rename before that last step, while CopyNew writes straight to a target that must be new. A
 * failure in the chain before the folder sync ends it and unlinks the unfinished file. The object
 * keeps nothing between calls beyond the hooks and the sync switch given to the constructor.
 */
#include "profile/ProfileDisk.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Must run straight after the failed call, since a later system call may overwrite errno.
std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// Closes a descriptor when the step that opened it ends, however it ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; the error of the close, which may report a write the system could not complete.
    std::error_code Close() {
        // fd_ is given up before the close, so the destructor does not close it again and a second
        // Close reports success.
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? LastError() : std::error_code();
    }

  private:
    int fd_;
};

}  // namespace

ProfileDisk::ProfileDisk(Fault fault, Replacer replacer, bool sync)
    : fault_(std::move(fault)), replacer_(std::move(replacer)), sync_(sync) {}

std::error_code ProfileDisk::Planted(Step step, const std::filesystem::path& path) const {
    return fault_ ? fault_(step, path) : std::error_code();
}

std::error_code ProfileDisk::Look(const std::filesystem::path& path, Entry& entry) const {
    entry = Entry{};
    if (std::error_code planted = Planted(Step::Look, path)) return planted;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Both mean that nothing is there: ENOTDIR comes when a parent in the path is not a
        // folder, as in "a/b" where a is a file. The entry stays Missing and the call succeeds.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return LastError();
    }
    if (S_ISREG(info.st_mode)) {
        entry.kind = Kind::File;
        entry.size = static_cast<std::uintmax_t>(info.st_size);
    } else {
        entry.kind = Kind::NotAFile;
        entry.what = S_ISDIR(info.st_mode)    ? "a folder"
                     : S_ISFIFO(info.st_mode) ? "a pipe"
                                              : "a device or socket";
    }
    return {};
}

std::error_code ProfileDisk::ReadAll(const std::filesystem::path& path, std::string& text) const {
    text.clear();
    if (std::error_code planted = Planted(Step::Open, path)) return planted;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return LastError();
    struct stat info {};
    // Checks the opened descriptor and not the path, so the file tested is the file read even if
    // the name is given to another file in between.
    if (::fstat(file.Get(), &info) != 0) return LastError();
    if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (std::error_code planted = Planted(Step::Read, path)) return planted;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            std::error_code error = LastError();
            text.clear();
            return error;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return {};
}

// One write may take fewer bytes than offered: of 100000 bytes it may take 65536, and the loop
// goes on with the remaining 34464. EINTR means nothing was written, so the same bytes are offered
// again. Syncing is left to SyncFile.
std::error_code ProfileDisk::WriteAll(int fd, std::string_view bytes,
                                      const std::filesystem::path& path) const {
    if (std::error_code planted = Planted(Step::Write, path)) return planted;
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return {};
}

std::error_code ProfileDisk::SyncFile(int fd, const std::filesystem::path& path) const {
    if (std::error_code planted = Planted(Step::Sync, path)) return planted;
    if (sync_ && ::fsync(fd) != 0) return LastError();
    return {};
}

void ProfileDisk::SyncFolder(const std::filesystem::path& folder) const {
    // Makes a rename or a new name durable; a folder that cannot be synced changes nothing of the result.
    if (!sync_) return;
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

// The source is opened and checked before the target is made, so a source that cannot be opened or
// is not a regular file leaves nothing behind.
std::error_code ProfileDisk::CopyNew(const std::filesystem::path& from,
                                     const std::filesystem::path& to) const {
    if (std::error_code planted = Planted(Step::Open, from)) return planted;
    Descriptor source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (source.Get() < 0) return LastError();
    struct stat info {};
    if (::fstat(source.Get(), &info) != 0) return LastError();
    if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (std::error_code planted = Planted(Step::Read, from)) return planted;

    if (std::error_code planted = Planted(Step::Create, to)) return planted;
    // O_EXCL makes the test for an existing target and its creation one step. A failure here
    // returns without unlinking, since a file already at that name is not this call's to remove.
    Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (target.Get() < 0) return LastError();
    // From here on a failure removes what was made: a half copy is no copy.
    auto fail = [&](std::error_code error) {
        target.Close();
        ::unlink(to.c_str());
        return error;
    };
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(source.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(LastError());
        }
        if (got == 0) break;
        if (std::error_code error =
                WriteAll(target.Get(), std::string_view(buffer, static_cast<size_t>(got)), to))
            return fail(error);
    }
    if (std::error_code error = SyncFile(target.Get(), to)) return fail(error);
    if (std::error_code error = target.Close()) {
        ::unlink(to.c_str());
        return error;
    }
    SyncFolder(to.parent_path());
    return {};
}

// The temporary file lies beside the target, so the default rename stays in one folder and swaps
// the contents in one step. O_TRUNC reuses a leftover from an interrupted run. The sync comes
// before the rename, or a crash could leave the target's name on contents not yet on the disk.
std::error_code ProfileDisk::Replace(const std::filesystem::path& path, std::string_view bytes) const {
    std::filesystem::path temp = path;
    temp += kTempSuffix;
    if (std::error_code planted = Planted(Step::Create, temp)) return planted;
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return LastError();
    auto fail = [&](std::error_code error) {
        file.Close();
        ::unlink(temp.c_str());
        return error;
    };
    if (std::error_code error = WriteAll(file.Get(), bytes, temp)) return fail(error);
    if (std::error_code error = SyncFile(file.Get(), temp)) return fail(error);
    if (std::error_code error = file.Close()) {
        ::unlink(temp.c_str());
        return error;
    }
    std::error_code renamed = Planted(Step::Rename, path);
    if (!renamed) {
        if (replacer_) {
            // A replacer answers only yes or no, so its refusal is reported as a general I/O
            // error.
            if (!replacer_(temp, path)) renamed = std::make_error_code(std::errc::io_error);
        } else if (::rename(temp.c_str(), path.c_str()) != 0) {
            renamed = LastError();
        }
    }
    if (renamed) {
        ::unlink(temp.c_str());
        return renamed;
    }
    SyncFolder(path.parent_path());
    return {};
}

std::error_code ProfileDisk::ProbeFolder(const std::filesystem::path& folder) const {
    const std::filesystem::path probe = folder / kProbeName;
    if (std::error_code planted = Planted(Step::Create, probe)) return planted;
    Descriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return LastError();
    std::error_code error = WriteAll(file.Get(), "probe", probe);
    // The first error is the one returned: after a failed write the sync is skipped, but the close
    // and the unlink still run.
    if (!error) error = SyncFile(file.Get(), probe);
    std::error_code closed = file.Close();
    if (!error) error = closed;
    ::unlink(probe.c_str());
    return error;
}

std::error_code ProfileDisk::Remove(const std::filesystem::path& path) const {
    if (std::error_code planted = Planted(Step::Remove, path)) return planted;
    // A file that is already gone counts as removed, so the call can be repeated.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
    return {};
}

// The iterator reports through the error code instead of throwing; an error part way ends the loop
// and returns the names read so far. Their order is unspecified.
std::vector<std::string> ProfileDisk::Names(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}
