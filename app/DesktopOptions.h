#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop program's options, read from its command line. Parse checks each option and the ways they
// go together, and says what is wrong in one message, so that a run never starts on options it would
// have to give up on later (a screenshot of a frame the run never reaches, for one).
struct DesktopOptions {
    static constexpr const char* kUsage =
        "usage: lanternfield [--headless] [--frames N] [--fixed-dt S] [--seed N] [--data-dir DIR]\n"
        "                    [--assets DIR] [--input-script FILE] [--screenshot FILE [--at-frame N]]\n"
        "                    [--language CNS|EN] [--test-mode] [--store ask|buy|decline|silent]\n"
        "                    [--videos ask|reward|skip|none]\n";

    bool help = false;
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

    // The options of `args` (the arguments after the program's name), or none with `error` set to one
    // line saying what is wrong (the usage follows an unknown option).
    static std::optional<DesktopOptions> Parse(const std::vector<std::string>& args, std::string& error);

    // "$XDG_DATA_HOME/lanternfield", else "$HOME/.local/share/lanternfield".
    static std::string DefaultDataDir();

    // The frame (counted from 1, as Time::FrameCount) whose picture --screenshot writes: --at-frame (0 is
    // the first frame), else the last frame of a --frames run, else the first.
    int ShotFrame() const;
};
