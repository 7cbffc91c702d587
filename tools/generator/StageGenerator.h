#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "foundation/config/GlobalConfig.h"
#include "tools/generator/BoardLayout.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/StageWaves.h"

// The stage generator: all 250 stages ("ABStage/ChapterCC/StageSS": the StageConfig "CC_SS" and the
// auto-build plan "AutoPlant"), their road pictures ("ABStage/RoadCC/StageSS" "Road"), and the declared
// shapes of the art they name until art exists (the twenty themes "ABMap/ThemeNN", the barrier pictures
// "ABMap/ChapterNN", the seat tile "ABAtlas/Tiles" "line"). Deterministic: the knobs' seed and the stage's
// number give each stage its own random stream, and files are written in a fixed layout.
//
// It reads the tuning asset (boss flags, tower unlocks) through the asset store, so the store must point at
// the content it generates for.
class StageGenerator {
  public:
    // The folders the generator owns below GameRes: it writes everything in them except README files.
    static const std::vector<std::string>& OwnedFolders();

    struct Stage {
        int chapter = 1;
        int stage = 1;
        BoardLayout board;
        StageWaves waves;
        std::vector<std::string> towers;
        std::string towerShow;
        std::string boss;
        lf::Json config;  // the StageConfig asset
        lf::Json plan;    // the AutoPlant asset
    };
    static Stage BuildStage(int chapter, int stage, const GlobalConfig& global, const GeneratorKnobs& knobs);

    // Writes every generated file below `gameRes` and removes files it did not write from the folders it
    // owns (README files excepted). Returns the written files, relative to `gameRes`, in writing order;
    // `error` says why when it could not run (no tuning asset, a file not writable).
    static std::vector<std::string> Generate(const std::filesystem::path& gameRes,
                                             const GeneratorKnobs& knobs, std::string& error);

    // The stage's towers by the tuning asset's unlock table: the newest tower of each class that progress
    // up to this stage has unlocked, in unlock order.
    static std::vector<std::string> StageTowers(const GlobalConfig& global, int chapter, int stage);
    // The tower this stage introduces (first stage after its unlock), empty when none.
    static std::string NewTower(const GlobalConfig& global, int chapter, int stage);
    // The boss of a boss stage by the tuning asset's flags, empty otherwise.
    static std::string StageBoss(const GlobalConfig& global, const GeneratorKnobs& knobs, int chapter,
                                 int stage);
};
