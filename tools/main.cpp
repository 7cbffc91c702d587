// lanternfield-content: the content tools.
//   lanternfield-content check [ASSETS]          checks every asset; one line per problem, exit 1 on any,
//                                                else one line saying what was checked
//   lanternfield-content generate [TARGET]       regenerates the 250 stages and their art declarations
//   lanternfield-content draw C-S [ASSETS]       prints the board of stage S of chapter C and its first waves
//   lanternfield-content guide-script GGnn [ASSETS]  prints the input script that plays a new player's start
//                                                through the battle guide GGnn, from the guide's own steps
//   lanternfield-content art-names [ASSETS]      prints every sprite and figure name the code asks for
// ASSETS is the content folder holding GameRes/; without it, the one the game finds beside the program.
// A folder that is no content folder is refused with exit status 2, as the game refuses it. TARGET may be
// new or empty: the stages go below TARGET/GameRes, made as needed, from the tuning asset of TARGET when
// it is a content folder, else of the content folder beside the program.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetsFolder.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "features/guide/GuideData.h"
#include "features/guide/GuidePlugin.h"
#include "foundation/records/StageConfig.h"
#include "tools/checker/ContentChecker.h"
#include "tools/common/BoardDrawing.h"
#include "tools/common/GuideScript.h"
#include "tools/generator/GeneratorKnobs.h"
#include "tools/generator/StageGenerator.h"

namespace {

// The game's own content folder beside the program; empty (with the reason said) when there is none.
std::string OwnFolder(int argc, char** argv) {
    const std::filesystem::path programFolder = AssetsFolder::ProgramFolder(argc > 0 ? argv[0] : nullptr);
    if (std::optional<std::filesystem::path> found = AssetsFolder::Beside(programFolder))
        return found->string();
    std::cerr << "lanternfield-content: no content folder (assets/GameRes) found beside the program in "
              << programFolder.string() << " or the " << AssetsFolder::kLevelsUp
              << " folders above it; give one as ASSETS\n";
    return {};
}

// The content folder of the command line, else the game's own beside the program; empty (with the reason
// said) when there is none.
std::string ContentFolder(int argc, char** argv, int at) {
    if (argc <= at) return OwnFolder(argc, argv);
    if (std::string problem = AssetsFolder::Problem(argv[at]); !problem.empty()) {
        std::cerr << "lanternfield-content: " << problem << "\n";
        return {};
    }
    return argv[at];
}

int Usage() {
    std::cerr << "usage: lanternfield-content check [ASSETS]\n"
                 "       lanternfield-content generate [ASSETS]\n"
                 "       lanternfield-content draw CHAPTER-STAGE [ASSETS]\n"
                 "       lanternfield-content guide-script GUIDE [ASSETS]\n"
                 "       lanternfield-content art-names [ASSETS]\n";
    return 2;
}

// The stages into the target of the command line (the game's own content folder without one), which may
// be new or empty; the tuning asset comes from the target when it is a content folder, else from the
// game's own. A target that is a file is refused with exit status 2.
int Generate(int argc, char** argv) {
    const std::string target = argc > 2 ? argv[2] : OwnFolder(argc, argv);
    if (target.empty()) return 2;
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !std::filesystem::is_directory(target, ec)) {
        std::cerr << "lanternfield-content: " << AssetsFolder::Problem(target) << "\n";
        return 2;
    }
    const std::string source = AssetsFolder::Problem(target).empty() ? target : OwnFolder(argc, argv);
    if (source.empty()) return 2;
    lf::AssetStore::SetAssetsDir(source);
    const std::filesystem::path gameRes = std::filesystem::path(target) / "GameRes";
    std::string error;
    const auto files = StageGenerator::Generate(gameRes, GeneratorKnobs::Default(), error);
    if (!error.empty()) {
        std::cerr << "generate: " << error << "\n";
        return 1;
    }
    std::cout << "generated " << files.size() << " files below " << gameRes.string() << "\n";
    return 0;
}

int Check(const std::string& assets) {
    ContentChecker::Checked checked;
    const std::vector<std::string> problems = ContentChecker::Run(assets, &checked);
    for (const std::string& line : problems)
        std::cout << line << "\n";
    if (!problems.empty()) return 1;
    std::cout << "checked " << checked.files << " files below "
              << (std::filesystem::path(assets) / "GameRes").string() << " in " << checked.families
              << " asset families: no problems\n";
    return 0;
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

int WriteGuideScript(const std::string& name, const std::string& assets) {
    lf::AssetStore::SetAssetsDir(assets);
    GuidePlugins::Register();
    GuideAssets::RegisterLoaders();
    auto guide = lf::AssetStore::Load<GuideData>(GuideAssets::kBundle, name);
    if (!guide) {
        std::cerr << "guide-script: no battle guide " << GuideAssets::kBundle << "/" << name
                  << " that can run\n";
        return 1;
    }
    std::cout << GuideScript::Write(*guide);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const bool named = command == "draw" || command == "guide-script";
    const int folderAt = named ? 3 : 2;
    if (command != "check" && command != "generate" && command != "art-names" && !(named && argc > 2))
        return Usage();
    if (argc > folderAt + 1) return Usage();
    lf::Engine::Reset();
    if (command == "generate") return Generate(argc, argv);
    const std::string assets = ContentFolder(argc, argv, folderAt);
    if (assets.empty()) return 2;
    if (command == "check") return Check(assets);
    if (command == "guide-script") return WriteGuideScript(argv[2], assets);
    if (command == "art-names") {
        for (const std::string& name : ContentChecker::ArtNameList(assets))
            std::cout << name << "\n";
        return 0;
    }
    return Draw(argv[2], assets);
}
