#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace lf::test {

// The built program `lanternfield` run as a person runs it: its own process, arguments, environment and
// current folder; its standard output and error kept in files and read once it has ended.
class ProgramRun {
  public:
    struct Launch {
        std::vector<std::string> args;
        // Variables to set (a value) or to remove (none), over this process's environment.
        std::vector<std::pair<std::string, std::optional<std::string>>> env;
        std::filesystem::path folder;   // the current folder; this process's when empty
        std::filesystem::path program;  // the program to run; the built `lanternfield` when empty
    };

    // For a run that starts the window and sound libraries: in a sanitizer build, leaks are not checked
    // in it. Those libraries keep memory to the end (ALSA's configuration, D-Bus) and are unloaded before
    // the check, so their allocations can neither be freed by the program nor suppressed by name.
    // Addresses are checked as ever.
    static std::pair<std::string, std::optional<std::string>> WindowLibraries();

    // The path of the built program, and of the built content tool `lanternfield-content`.
    static std::filesystem::path Program();
    static std::filesystem::path ContentProgram();
    // The source tree (LANTERNFIELD_SOURCE_DIR, else the current folder).
    static std::filesystem::path Source();

    explicit ProgramRun(const Launch& launch);
    ~ProgramRun();  // ends the program if it still runs
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // Waits for the end; ends the program and gives -1 after `seconds`. The exit status otherwise (128 + the
    // signal when one ended it).
    int Wait(double seconds);
    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    // The lines of standard error.
    std::vector<std::string> ErrLines() const;

    // Runs to the end (at most `seconds`) and gives the exit status.
    static int Run(const Launch& launch, std::string* out = nullptr, std::string* err = nullptr,
                   double seconds = 30);

  private:
    void Collect(int rawStatus);

    TempDir files_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string out_, err_;
};

}  // namespace lf::test
