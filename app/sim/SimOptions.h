#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/HeroClass.h"

// The battle runner's options, read from its command line; each bad option is refused in one message.
struct SimOptions {
    static constexpr const char* kUsage =
        "usage: lanternfield-sim (--stage C-S | --all) [--plan auto|half|none] [--progress expected|none]\n"
        "                        [--hero NAME] [--hero-level N] [--speed S] [--seed N] [--jobs N] [--json]\n"
        "                        [--chart FILE] [--log] [--assets DIR]\n"
        "                        (--hero: Girl, Hero2, Hero3, Hero4 or Hero5; Girl by default)\n"
        "       lanternfield-sim --mode challenge --stage C-S [...]\n"
        "       lanternfield-sim --mode climb --floor N[-M] | --mode daily --index N[-M] [--stage C-S] "
        "[...]\n"
        "                        (--stage: the player's furthest stage, 1-15 by default, 1-6 at the "
        "earliest)\n"
        "       lanternfield-sim --balance [--jobs N] [--assets DIR]\n"
        "       lanternfield-sim --help\n";

    // The earliest furthest stage (of chapter 1) that opens a map of the climb and daily pools.
    static constexpr int kFirstLadderStage = 6;

    // One stage of the battle list.
    struct Stage {
        int chapter = 1;
        int stage = 1;
    };
    enum class Plan { Both, Auto, Half, None };
    enum class Progress { Expected, None };
    enum class Mode { Normal, Challenge, Climb, Daily };

    bool help = false;
    bool all = false;
    std::vector<Stage> stages;  // the stages to play, in order (climb, daily: the furthest stage)
    Mode mode = Mode::Normal;
    std::vector<int> levels;  // the climb floors or daily indexes to play, in order
    std::string levelOption;  // "--floor" or "--index", as given
    Plan plan = Plan::Both;
    // The player's progress at each stage: the generator's table of what the rewards before it buy, or a
    // new player's (hero level 1, no talents, the starting towers).
    Progress progress = Progress::Expected;
    HeroClass hero = HeroClass::Girl;  // the hero the player takes into battle
    int heroLevel = 1;                 // at least this hero level (above the progress's)
    float speed = 0;                   // the game speed (time scale); 0: the tuning asset's super speed
    int jobs = 0;                      // battles at once, each in a process of its own; 0: every core
    bool balance = false;              // the balance check: every rule at its seeds and speeds
    std::string chart;                 // --all: the chart of HP left and game seconds per stage (PNG)
    uint64_t seed = 1;
    bool json = false;
    bool log = false;       // the game's log lines on the error stream
    std::string assetsDir;  // empty: the content folder beside the program

    // The options of `args` (after the program's name), or none with `error` set to one line.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // "C-S" with C in 1 to 5 and S in 1 to 50.
    static std::optional<Stage> ParseStage(const std::string& text);
    // "N" or "N-M" (N <= M) within [low, high].
    static std::optional<std::vector<int>> ParseLevels(const std::string& text, int low, int high);
};
