// lanternfield-content: the content tools.
//   lanternfield-content check [ASSETS]          checks every asset; one line per problem, exit 1 on any
//   lanternfield-content generate [ASSETS]       regenerates the 250 stages and their art declarations
//   lanternfield-content draw C-S [ASSETS]       prints the board of stage S of chapter C and its first waves
// ASSETS is the content folder holding GameRes/ (default "assets").
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/records/StageConfig.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "tools/checker/ContentChecker.h"
#include "tools/common/BoardDrawing.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/StageGenerator.h"

namespace {

int Usage() {
    std::cerr << "usage: lanternfield-content check [ASSETS]\n"
                 "       lanternfield-content generate [ASSETS]\n"
                 "       lanternfield-content draw CHAPTER-STAGE [ASSETS]\n";
    return 2;
}

int Generate(const std::string& assets) {
    lf::AssetStore::SetAssetsDir(assets);
    std::string error;
    const auto files = StageGenerator::Generate(lf::AssetStore::RootDir(), GeneratorKnobs::Default(), error);
    if (!error.empty()) {
        std::cerr << "generate: " << error << "\n";
        return 1;
    }
    std::cout << "generated " << files.size() << " files below " << lf::AssetStore::RootDir().string()
              << "\n";
    return 0;
}

int Check(const std::string& assets) {
    const std::vector<std::string> problems = ContentChecker::Run(assets);
    for (const std::string& line : problems)
        std::cout << line << "\n";
    return problems.empty() ? 0 : 1;
}

int Draw(const std::string& which, const std::string& assets) {
    int chapter = 0, stage = 0;
    if (std::sscanf(which.c_str(), "%d-%d", &chapter, &stage) != 2 || chapter < 1 || stage < 1)
        return Usage();
    lf::AssetStore::SetAssetsDir(assets);
    char bundle[64], name[16];
    std::snprintf(bundle, sizeof bundle, "ABStage/Chapter%02d/Stage%02d", chapter, stage);
    std::snprintf(name, sizeof name, "%02d_%02d", chapter, stage);
    auto config = lf::AssetStore::Load<StageConfig>(bundle, name);
    if (!config) {
        std::cerr << "draw: no stage " << bundle << "/" << name << "\n";
        return 1;
    }
    std::cout << "stage " << chapter << "-" << stage << "  " << config->ThemeABName << "  waves "
              << config->eConfigList.size() << "  start energy " << config->InitEnergy << "  towers";
    for (const std::string& id : config->towerIDList)
        std::cout << " " << id;
    std::cout << "\n"
              << BoardDrawing::Board(*config) << BoardDrawing::Legend() << BoardDrawing::Waves(*config, 3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    lf::Engine::Reset();
    if (command == "check") return Check(argc > 2 ? argv[2] : "assets");
    if (command == "generate") return Generate(argc > 2 ? argv[2] : "assets");
    if (command == "draw" && argc > 2) return Draw(argv[2], argc > 3 ? argv[3] : "assets");
    return Usage();
}
