#include "tools/generator/GeneratorKnobs.h"

namespace {

GeneratorKnobs MakeDefault() {
    GeneratorKnobs k;
    //        id     hp   speed energy gold exp esc group  skill1    skill2   from2 derive from c, s
    k.kinds = {
        {"1", 60, 1.0f, 12, 2, 1, 1, 1.0f, "", "", 99, "", 1, 1},
        {"2", 45, 1.5f, 12, 2, 1, 1, 0.7f, "ES1004", "", 99, "", 1, 6},
        {"3", 130, 0.7f, 20, 3, 2, 1, 1.4f, "ES1010", "", 99, "", 1, 21},
        {"4", 90, 0.9f, 15, 3, 2, 1, 1.2f, "ES1001", "", 99, "d4", 2, 1},
        {"5", 80, 1.1f, 18, 3, 2, 1, 1.2f, "ES1003", "", 99, "", 2, 20},
        {"6", 100, 1.0f, 20, 4, 2, 1, 1.3f, "ES1007", "", 99, "", 3, 1},
        {"7", 75, 1.05f, 18, 4, 2, 1, 1.0f, "ES1006", "ES1002", 4, "", 3, 25},
    };
    k.bosses = {
        {"101", 1200, 0.6f, 80, 40, 30, 3, 1, "ES1004", "", 99, ""},
        {"102", 1100, 0.8f, 80, 40, 30, 3, 1, "ES1005", "", 99, ""},
        {"103", 1600, 0.5f, 90, 50, 35, 3, 1, "ES1011", "", 99, "d1"},
        {"201", 1300, 0.7f, 90, 50, 35, 3, 1, "ES1003", "", 99, ""},
        {"202", 1500, 0.6f, 100, 60, 40, 3, 1, "ES1009", "", 99, ""},
        {"203", 1500, 0.6f, 100, 60, 40, 3, 1, "ES1001", "", 99, "d4"},
        {"301", 1600, 0.7f, 110, 70, 45, 3, 1, "ES1006", "", 99, ""},
        {"302", 1800, 0.55f, 110, 70, 45, 3, 1, "ES1008", "", 99, ""},
        {"303", 1500, 0.9f, 110, 70, 45, 3, 1, "ES1002", "", 99, ""},
        {"401", 2200, 0.55f, 130, 90, 60, 3, 1, "ES1005", "ES1011", 1, "d1"},
    };
    k.derives = {
        {"d4", "4", 0.3f, 1.0f, 2, 0.6f},
        {"d1", "1", 0.5f, 1.1f, 3, 0.8f},
    };
    k.bossOrder = {{
        {"101", "102", "103", "102", "103"},
        {"201", "202", "203", "202", "203"},
        {"301", "302", "303", "302", "303"},
        {"401", "201", "301", "103", "401"},
        {"101", "202", "303", "401", "401"},
    }};
    // The curve a player feels (tuned with `lanternfield-sim --balance`): HP follows the road's length
    // and grows along a chapter faster than the start energy, bosses from the second ten on are too
    // tough for the plan alone, and elites close the last ten stages. Chapters 4 and 5 start with energy
    // for every seat at level 3, so their HP is set where the full plan holds and half its seats do not.
    k.hpBase = 1.6f;
    k.hpPerStage = 0.02f;
    k.hpChapter = {1, 1.65f, 2.7f, 28.5f, 23};
    k.hpPerStageChapter = {0.02f, 0.02f, 0.02f, -0.011f, -0.007f};
    k.hpFirstTenChapter = {1, 1, 1, 0.68f, 0.85f};
    k.bossHpChapter = {0, 0, 0, 4.9f, 6.6f};
    k.energyPerChapter = 0.6f;
    k.initEnergyPerChapter = 1000;
    k.initEnergyChapter = {0, 1000, 2000, 9000, 12000};
    k.hpRoadCells = 22;
    k.hpRoadExponent = 1;
    k.bossHpBase = 1;
    k.bossHpFirstTen = 0.15f;
    k.bossHpPerStage = 0.6f;
    k.bossLastStage = 50;
    k.bossEscapeLast = 6;
    k.bossEscapeChapter = {0, 0, 0, 5, 5};
    k.eliteFromStage = 41;
    k.eliteHpShare = 0.5f;
    k.eliteEscape = 3;
    k.themeColours = {"#2F4A32", "#34503A", "#3A5641", "#2C4430", "#4A3F2A", "#54472E", "#5C4F33",
                      "#4E4129", "#23414F", "#274756", "#2B4D5E", "#203B48", "#3E2F4F", "#463457",
                      "#4D3A60", "#392B48", "#4F2A2A", "#57302F", "#603535", "#482626"};
    return k;
}

template <class T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    for (const T& item : list)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace

const GeneratorKnobs& GeneratorKnobs::Default() {
    static const GeneratorKnobs knobs = MakeDefault();
    return knobs;
}

const EnemyKindKnobs* GeneratorKnobs::Kind(const std::string& id) const {
    return FindById(kinds, id);
}

const EnemyKindKnobs* GeneratorKnobs::Boss(const std::string& id) const {
    return FindById(bosses, id);
}

const DeriveKnobs* GeneratorKnobs::Derive(const std::string& instanceId) const {
    for (const DeriveKnobs& d : derives)
        if (d.instanceId == instanceId) return &d;
    return nullptr;
}
