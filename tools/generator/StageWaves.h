#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/GeneratorRandom.h"

// The waves of one stage as JSON (`eConfigList` and `deriveConfig` of its StageConfig), grown from the
// knobs: the kinds that walk by then, more units and more HP along the waves, the stage and the chapter,
// and on a boss stage the boss at the end of the last wave.
class StageWaves {
  public:
    struct Spec {
        int chapter = 1;
        int stage = 1;
        std::string boss;     // the boss kind of a boss stage, empty otherwise
        float roadCells = 0;  // the cells the enemies walk (the teleport's jump not counted); 0: unknown
        std::string elite;    // the boss kind whose lesser copy closes the last wave from eliteFromStage on
    };

    static StageWaves Build(const Spec& spec, const GeneratorKnobs& knobs, GeneratorRandom& random);

    lf::Json waves = lf::Json::array();  // eConfigList
    lf::Json derive;                     // deriveConfig
    // The kinds that walk (normal and boss), in first-spawn order, for the tool's summary.
    std::vector<std::string> kindsUsed;

    // The growth factors of a stage (exposed for the tests and the drawing).
    static float HpFactor(const GeneratorKnobs& knobs, int chapter, int stage, int wave);
    // The HP factor of a road: a short road leaves the towers less time, so its enemies have less HP.
    static float RoadFactor(const GeneratorKnobs& knobs, float roadCells);
    // A boss's HP and the base HP it costs when it gets through.
    static float BossHp(const GeneratorKnobs& knobs, const EnemyKindKnobs& boss, int chapter, int stage);
    static int BossEscape(const GeneratorKnobs& knobs, const EnemyKindKnobs& boss, int chapter, int stage);
    static float SpeedFactor(const GeneratorKnobs& knobs, int chapter, int stage);
    static int WaveCount(const GeneratorKnobs& knobs, int chapter, int stage);
    static int UnitCount(const GeneratorKnobs& knobs, int chapter, int stage, int wave);
};
