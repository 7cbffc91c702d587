#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/HeroClass.h"

class StageAutoTower;
struct ExpectedProgress;

// Plays whole battles headless, frame by frame, for the balance check, the benchmarks and the tests.
//
// A battle is set up as the game sets one up: a clean engine, the game's scenes and templates, a new
// player's profile (the starting hero at the level asked, no talents but the new player's), the stage
// selected and the scene "NormalStage" loaded through the game's scene change. The runner then plays as
// a player who starts the rounds as soon as the battle lets them and, with the plan, keeps pressing the
// auto-build button whenever a press would do something (driven directly, past the button's lock and its
// use count). Drawing goes to a backend that keeps no pixels, sound to the silent backend; no phone side
// is installed, so no video is ever ready and a lost battle is a defeat. Every random number comes from
// the engine's stream, seeded per battle.
class BattleRunner {
  public:
    // The battle's mode: a stage (normal or challenge), or a climb floor or daily index played on the map
    // drawn for it.
    enum class Mode { Normal, Challenge, Climb, Daily };

    struct Battle {
        int chapter = 1;  // climb, daily: the player's furthest stage, which opens the maps drawn
        int stage = 1;
        Mode mode = Mode::Normal;
        int level = 0;          // the climb floor or the daily index
        bool plan = true;       // build by the stage's plan, or build nothing
        bool halfPlan = false;  // with the plan: every second seat of it left out (HalfPlan)
        // The player's progress: by default, as the program's, the generator's expected progress at the
        // stage (its hero level and star, its towers and talents); else a new player's (hero level 1, no
        // talents, and the stage's towers each replaced by a starting tower of its class, or the first).
        bool expectedProgress = true;
        HeroClass hero = HeroClass::Girl;
        int heroLevel = 1;  // at least this level
        float speed = 0;    // the game speed the battle runs at; 0: the tuning asset's super speed
        uint64_t seed = 1;
        // A battle still going after this much game time is given up ("timeout").
        double maxGameSeconds = 3600;
    };

    struct Result {
        std::string stage;     // "1-1"; "climb 10 (map 10 = 1-10)", "daily 2 (map 7 = 1-7)"
        std::string plan;      // "auto", "half" or "none"
        std::string progress;  // "expected" or "none"
        int heroLevel = 1;     // the hero's level in the battle
        std::string result;    // "win", "defeat", "timeout" or "error"
        int stars = 0;
        int hp = 0;
        int rounds = 0;  // the last round reached
        double gameSeconds = 0;
        double wallSeconds = 0;
        int peakEnemies = 0;
        int peakTowers = 0;
        int peakProjectiles = 0;
        std::string error;  // why a battle could not be played ("error")
        // Whether the battle ended as the balance rule says: won by its plan, lost without towers.
        bool AsTheRuleSays() const;
        // One JSON object on one line, or a line for people.
        // `exact`: game and wall seconds to the last digit (a job hands its results over so).
        std::string Json(bool exact = false) const;
        std::string Text() const;
        // The result of a line of Json(); none when the line is not one.
        static bool FromJson(const std::string& line, Result& out);
    };

    // Leaves every second seat of the plan out (its seats counted over groups 1, 2 and 3 in order, the
    // second, fourth, ... left out) and returns the seats left out.
    static std::vector<std::pair<int, int>> HalfPlan(StageAutoTower& plan);
    // The stage's towers a new player has: each replaced by the starting tower of its class, or by the
    // first starting tower when its class has none; without repeats, in the stage's order.
    static std::string StartingTower(const std::string& tower, const std::vector<std::string>& starting);

    // The game's content folder (holding "GameRes") and a data folder the runner may clear between
    // battles (the profile is made afresh in it for each battle).
    BattleRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir);
    ~BattleRunner();
    BattleRunner(const BattleRunner&) = delete;
    BattleRunner& operator=(const BattleRunner&) = delete;

    // One whole battle.
    Result Run(const Battle& battle);

    // A battle in steps (the benchmarks time the parts): Begin sets up and runs to the first frame in
    // which the battle's controller is live; Frame plays one frame; Finished once the end is settled and
    // its routine done, or the battle given up; End fills the result and clears the engine.
    bool Begin(const Battle& battle, std::string& error);
    void Frame();
    bool Finished() const;
    Result End();
    // The game speed from now on (the battle's own requests still win: a pause stops it).
    void SetSpeed(float speed);

    // Seconds of real time per frame: the game's 45 frames a second.
    static constexpr double kFrameSeconds = 1.0 / 45.0;

  private:
    struct Live;
    void Sample();

    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;
    Battle battle_;
    std::unique_ptr<Live> live_;
    // The expected progress table, read at the first battle that needs it and kept for the runner's
    // battles: it is the runner's input, the same for each, and reading it costs more than a short battle.
    std::shared_ptr<const ExpectedProgress> expectedTable_;
};
