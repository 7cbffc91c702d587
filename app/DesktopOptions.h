#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop program's options, read from its command line. Parse checks each option and the ways they
// go together, and says what is wrong in one message, so that a run never starts on options it would
// have to give up on later (a screenshot of a frame the run never reaches, for one).
struct DesktopOptions {
    // One option as the usage and the top README's table of options show it: the option with its value,
    // and what it means (Markdown: names in backticks, a bar written "\\|").
    struct Described {
        const char* option;
        const char* meaning;
    };
    // Every option, in the order of the README's table, which is checked against this one.
    static const std::vector<Described>& Options();
    // What the exit status says, as the README says it.
    static constexpr const char* kExitStatus =
        "Exit status: 0 done (a run stopped by SIGINT or SIGTERM included); 1 the run failed (the screenshot "
        "not written, or its frame never came); 2 refused at start, with one line saying why.";
    static constexpr const char* kUsage =
        "usage: lanternfield [--headless] [--frames N] [--fixed-dt S] [--seed N] [--data-dir DIR]\n"
        "                    [--assets DIR] [--input-script FILE] [--screenshot FILE [--at-frame N]]\n"
        "                    [--language CNS|EN] [--test-mode] [--verbose] [--store ask|buy|decline|silent]\n"
        "                    [--videos ask|reward|skip|none] [--clock YYYY-MM-DDTHH:MM:SS] [--help]\n";
    // The text --help prints: the usage line, every option with its meaning, and the exit status.
    static std::string Usage();

    bool help = false;
    // Every log line on the terminal, not only the first of each warning and error.
    bool verbose = false;
    bool headless = false;
    int frames = -1;  // run until closed
    double fixedDt = 1.0 / 45.0;
    bool fixedDtGiven = false;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;    // empty: the default, DefaultDataDir()
    std::string assetsDir;  // empty: the content folder beside the program
    std::string inputScript;
    std::string screenshot;
    int screenshotFrame = -1;  // --at-frame; -1 when not given
    std::string language;
    // The start screen's hidden button may switch test mode on (Global::testModeAllowed).
    bool testMode = false;
    // How the desktop's store and videos answer; empty: the default (ask in a window, buy and reward
    // headless).
    std::string store;
    std::string videos;
    // --clock as yyyyMMddHHmmss, the form the native side answers the time request in; empty: the local
    // clock.
    std::string clock;

    // The options of `args` (the arguments after the program's name), or none with `error` set to one
    // line saying what is wrong (the usage line follows an unknown option).
    static std::optional<DesktopOptions> Parse(const std::vector<std::string>& args, std::string& error);

    // "$XDG_DATA_HOME/lanternfield", else "$HOME/.local/share/lanternfield".
    static std::string DefaultDataDir();

    // The frame (counted from 1, as Time::FrameCount) whose picture --screenshot writes: --at-frame (0 is
    // the first frame), else the last frame of a --frames run, else the first.
    int ShotFrame() const;
};
