#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One enemy kind as the waves use it: base numbers before the stage's growth, the skills it carries
// (asset names in "ABPrefab/Enemy/Skill") and the first stage where it walks.
struct EnemyKindKnobs {
    std::string id;
    float hp = 0;
    float speed = 0;  // world units (board cells) per second
    float energy = 0;
    float gold = 0;
    float exp = 0;
    int escape = 1;  // base HP lost when it reaches the base
    float groupInterval = 1;
    std::string skill1;
    std::string skill2;
    int skill2FromChapter = 99;
    std::string derive;  // InstanceId of the deriveConfig entry its split spawns; empty for none
    int fromChapter = 1;
    int fromStage = 1;
    float scale = 1;
};

// A unit that only a split spawns: an entry of the stage's deriveConfig.
struct DeriveKnobs {
    std::string instanceId;
    std::string kindId;
    float hpShare = 0.3f;  // of the same stage's normal HP for that kind
    float speed = 1;
    float energy = 2;
    float scale = 0.6f;
};

// The small table of numbers the stage generator grows everything from. Balance is retuned here and by
// regenerating, never by editing a stage. Growth along a chapter is linear in the stage number s (1 to
// 50); growth across chapters c (1 to 5) multiplies. See tools/generator/README.md.
struct GeneratorKnobs {
    uint64_t seed = 0x4c616e7465726eULL;  // "Lantern"

    // Waves per stage: wavesBase + wavesPerStage x (s - 1) + wavesPerChapter x (c - 1), at most wavesMax.
    float wavesBase = 4;
    float wavesPerStage = 0.1f;
    float wavesPerChapter = 1.5f;
    int wavesMax = 15;
    // Units per wave w: countBase + countPerWave x (w - 1) + countPerStage x (s - 1) + countPerChapter x
    // (c - 1), at most countMax, split over up to entriesPerWave spawn entries.
    float countBase = 3;
    float countPerWave = 0.7f;
    float countPerStage = 0.05f;
    float countPerChapter = 0.2f;
    int countMax = 20;
    int entriesPerWave = 3;
    float entryGap = 6;  // seconds between the entries of a wave
    // HP factor: hpBase x hpPerChapter^(c - 1) x (1 + hpPerStage x (s - 1)) x (1 + hpPerWave x (w - 1)),
    // times the road's factor (road cells / hpRoadCells)^hpRoadExponent: enemies on a short road have
    // less HP, since the towers have less time for them.
    float hpBase = 1;
    float hpPerChapter = 1.15f;
    // When set, the chapter's factor by chapter 1-5 instead of hpPerChapter^(c - 1): the player's
    // expected progress does not grow evenly (the hero's level waits for stars from chapter 4 on).
    std::vector<float> hpChapter;
    float hpPerStage = 0.015f;
    // When set, hpPerStage by chapter 1-5: where the start energy fills every seat, the plan's strength no
    // longer grows along the chapter, so the HP must grow slower there (the waves still grow).
    std::vector<float> hpPerStageChapter;
    // When set, the share of that HP on stages 1-10 by chapter 1-5: a chapter's first ten teach, held at
    // full base HP by the plan even where the rest of the chapter is steep.
    std::vector<float> hpFirstTenChapter;
    float hpPerWave = 0.05f;
    float hpRoadCells = 0;  // 0: HP does not follow the road
    float hpRoadExponent = 1;
    // Speed factor: (1 + speedPerChapter x (c - 1)) x (1 + speedPerStage x (s - 1)), at most speedMax.
    float speedPerChapter = 0.04f;
    float speedPerStage = 0.002f;
    float speedMax = 1.35f;
    // Kill rewards: energy x (1 + energyPerChapter x (c - 1)), gold x (1 + goldPerChapter x (c - 1)).
    float energyPerChapter = 0.3f;
    float goldPerChapter = 0.5f;
    // Skill level of the kinds' skills: 1 + (c - 1) / skillLevelEveryChapters, at most 3.
    int skillLevelEveryChapters = 3;

    // Bosses: HP x bossHpBase x bossHpPerChapter^(c - 1) x (1 + bossHpPerStage x (s - 1)) x the road's
    // factor; they walk in the last wave.
    // The boss of stage bossLastStage and later (the chapter's end) costs bossEscapeLast base HP.
    float bossHpBase = 1;
    float bossHpFirstTen = 1;  // the share of that HP of the bosses of stages 1-10, which teach
    float bossHpPerChapter = 1.35f;
    // Where set above 0, the bosses' chapter factor by chapter 1-5 instead of bossHpPerChapter^(c - 1): a
    // board whose every seat is filled still lets the later bosses through.
    std::vector<float> bossHpChapter;
    float bossHpPerStage = 0.015f;
    float bossScale = 1.6f;
    int bossLastStage = 99;
    int bossEscapeLast = 3;
    // Where set above 0, the base HP the other bosses of a chapter 1-5 cost: on a full board a stage of
    // the chapter's middle may let a few units through, and its boss must still cost more.
    std::vector<int> bossEscapeChapter;
    // From stage eliteFromStage of each chapter, every stage that is not a boss stage ends with an elite: the
    // chapter's first boss at eliteHpShare of its HP there, costing eliteEscape base HP when it gets through.
    int eliteFromStage = 99;
    float eliteHpShare = 0.5f;
    int eliteEscape = 3;
    float eliteScale = 1.3f;

    // Economy of a stage.
    int initEnergyBase = 220;
    float initEnergyPerStage = 5;
    int initEnergyPerChapter = 200;
    // When set, the start energy a chapter 1-5 adds instead of initEnergyPerChapter x (c - 1): the late
    // chapters give enough to fill every seat of the plan, so a board with half its seats falls behind.
    std::vector<int> initEnergyChapter;
    int clearGoldBase = 100;
    int clearGoldPerStage = 5;
    int clearGoldPerChapter = 150;
    // Hidden fighting value: hiddenBase + hiddenPerStage x n, n the stage's index over all chapters (0-249).
    int hiddenBase = 100;
    float hiddenPerStage = 6.5f;
    float enemyHpChallenge = 1.6f;
    float barrierHpChallenge = 1.5f;
    int bpFirstPass = 10;
    int bpFirstPassBoss = 30;

    // Board. Road rows: the horizontal runs of the road, the first at row 1, the last at row 7.
    std::vector<std::vector<int>> longRoads = {{1, 3, 5, 7}};
    std::vector<std::vector<int>> shortRoads = {{1, 4, 7}, {1, 3, 7}, {1, 5, 7}};
    float shortRoadPerChapter =
        0.2f;                       // chance of a short road: this x (c - 1), plus a little along a chapter
    float teleportFromChapter = 2;  // teleports appear from this chapter on...
    float teleportChance = 0.35f;   // ...on this share of stages...
    // ...whose road has this many runs or more: a teleport on a three-run road leaves a walk of ten cells or
    // so, too short for any plan to hold.
    int teleportMinRuns = 4;
    int seatTarget = 24;  // seats on the board (at least 20: the plan needs them)
    // Barrier cells: barrierCellsBase + barrierCellsPerChapter x (c - 1), of shapes 1, 2 and 4 cells.
    int barrierCellsBase = 6;
    int barrierCellsPerChapter = 2;
    int chestEvery = 3;  // a chest on every third stage
    // A tower built at the start on stages baseTowerEvery / 2 + k x baseTowerEvery from baseTowerFrom on
    // (15, 25, 35, 45): earlier, one free tower on the best seat holds the short first stages alone.
    int baseTowerEvery = 10;
    int baseTowerFrom = 10;
    // Hidden towers: pool 1 (the stage's towers at level 1) and, from chapter 2, pool 2 (level 2).
    int hiddenPool1 = 1;
    int hiddenPool2FromChapter = 2;

    std::vector<EnemyKindKnobs> kinds;
    std::vector<EnemyKindKnobs> bosses;
    std::vector<DeriveKnobs> derives;
    // The boss of each boss stage, by chapter and by the boss's order within the chapter.
    std::array<std::vector<std::string>, 5> bossOrder;
    // Stages of chapter 1 that pay the guide's fixed first-clear rewards.
    int guideRewardStages = 3;
    // The guides of the first chapter's stages, by stage: the start guide that the battle runs as it sets
    // up, and the end guide over its result window (guide keys of "ABConfig/Guide"). The battle's own
    // rules add the rest: GG06 waits for the menu guide GG05, GG04 and GG10 end with their result window.
    std::vector<std::pair<int, std::string>> startGuides = {{1, "GG01"}, {2, "GG02"},  {3, "GG03"},
                                                            {4, "GG06"}, {6, "GG07"},  {7, "GG08"},
                                                            {8, "GG09"}, {11, "GG12"}, {14, "GG14"}};
    std::vector<std::pair<int, std::string>> endGuides = {{3, "GG04"}, {10, "GG10"}, {12, "GG13"}};
    // The battle camera's background colour of each theme 1 to 20 ("#RRGGBB").
    std::array<const char*, 20> themeColours{};

    static const GeneratorKnobs& Default();
    const EnemyKindKnobs* Kind(const std::string& id) const;
    const EnemyKindKnobs* Boss(const std::string& id) const;
    const DeriveKnobs* Derive(const std::string& instanceId) const;
};
