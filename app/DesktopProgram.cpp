#include "app/DesktopProgram.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/AssetsFolder.h"
#include "app/ConsoleEcho.h"
#include "app/HeadlessRun.h"
#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "battle/BattleHooks.h"
#include "battle/board/BattleTemplates.h"
#include "battle/stage/BattleScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/render/backend/PngWriter.h"
#include "features/FeaturesHooks.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "monetisation/MonetisationHooks.h"
#include "monetisation/buy/BuyTemplates.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/revive/ReviveTemplates.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/SaveData.h"
#include "screens/MenuScene.h"
#include "screens/ScreensHooks.h"

namespace fs = std::filesystem;

namespace {

// The desktop store's and videos' answers: as the options say, else asked in a window and bought and
// rewarded headless.
lf::DesktopNativeSide::StoreAnswer StoreAnswerOf(const DesktopOptions& o) {
    using A = lf::DesktopNativeSide::StoreAnswer;
    if (o.store == "ask") return A::Ask;
    if (o.store == "decline") return A::Decline;
    if (o.store == "silent") return A::Silent;
    if (o.store == "buy") return A::Buy;
    return o.headless ? A::Buy : A::Ask;
}

lf::DesktopNativeSide::VideoAnswer VideoAnswerOf(const DesktopOptions& o) {
    using A = lf::DesktopNativeSide::VideoAnswer;
    if (o.videos == "ask") return A::Ask;
    if (o.videos == "skip") return A::Skip;
    if (o.videos == "none") return A::None;
    if (o.videos == "reward") return A::Reward;
    return o.headless ? A::Reward : A::Ask;
}

}  // namespace

std::string DesktopProgram::Prepare(DesktopOptions& o, const std::string& programFolder) {
    if (o.assetsDir.empty()) {
        std::optional<fs::path> found = AssetsFolder::Beside(programFolder);
        if (!found)
            return "no content folder (assets/GameRes) found beside the program in " + programFolder +
                   " or the " + std::to_string(AssetsFolder::kLevelsUp) +
                   " folders above it; give one with --assets DIR";
        o.assetsDir = found->string();
    } else if (std::string problem = AssetsFolder::Problem(o.assetsDir); !problem.empty()) {
        return "--assets: " + problem;
    }
    if (!o.screenshot.empty())
        if (std::string problem = lf::PngWriter::Problem(o.screenshot); !problem.empty())
            return "cannot write the screenshot " + o.screenshot + ": " + problem;
    if (!o.inputScript.empty()) {
        std::error_code ec;
        if (!fs::exists(o.inputScript, ec)) return "no input script " + o.inputScript;
        if (fs::is_directory(o.inputScript, ec))
            return "the input script " + o.inputScript + " is a folder, not a file";
    }
    if (o.dataDir.empty()) o.dataDir = DesktopOptions::DefaultDataDir();
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (ec || !fs::is_directory(o.dataDir))
        return "cannot make the data folder " + o.dataDir + ": " +
               (ec ? ec.message() : std::string("a file is in the way"));
    return {};
}

std::string DesktopProgram::Start(const DesktopOptions& o) {
    lf::Application::SetPersistentDataPath(o.dataDir);
    lf::Application::SetVersion(Global::kAppVersion);
    lf::AssetStore::SetAssetsDir(o.assetsDir);
    if (o.seedGiven) lf::Random::InitState(o.seed);
    if (o.language == "CNS") lf::Application::SetSystemLanguage(lf::SystemLanguage::ChineseSimplified);
    if (o.language == "EN") lf::Application::SetSystemLanguage(lf::SystemLanguage::English);
    lf::Screen::SetSize(kWidth, kHeight);
    lf::Input::Install();
    if (!o.inputScript.empty() && !lf::Input::LoadScript(o.inputScript))
        return "the input script " + o.inputScript + " cannot be read";

    // On the desktop our own native side plays the phone's part and sells the game's 21 products; the
    // consumable ones (diamond packs, gift packs) are sold again and again, the others are owned.
    auto side = std::make_unique<lf::DesktopNativeSide>(
        o.dataDir, std::vector<std::string>(Global::skuArray.begin(), Global::skuArray.end()));
    std::vector<std::string> consumables;
    for (size_t i = 0; i < Global::skuArray.size(); ++i)
        if (SDKInterface::IsConsumable(static_cast<PurchaseToken>(i)))
            consumables.push_back(Global::skuArray[i]);
    side->SetConsumables(std::move(consumables));
    side->SetAnswers(StoreAnswerOf(o), VideoAnswerOf(o));
    side->SetServerTime(o.clock);
    lf::Native::Install(std::move(side));
    // The layers above the core answer its hooks (foundation/events/GameHooks.h), lowest layer first.
    lanternfield::RegisterBattleHooks();
    lanternfield::RegisterMonetisationHooks();
    lanternfield::RegisterScreensHooks();
    lanternfield::RegisterFeaturesHooks();
    // The battle scenes first: the foundation's scene list leaves names already registered alone.
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterMenuScene();
    // The start scene's launcher brings up the asset services and starts the start-up in the first frame.
    lanternfield::RegisterGameScenes();
    // The battle's templates built in code, for the content folder chosen above.
    BattleTemplates::RegisterAll();
    // The reward windows and icons built in code.
    PrizeTemplates::RegisterAll();
    ChestTemplates::RegisterAll();
    // The battle's revive offer and diamond window.
    ReviveTemplates::RegisterAll();
    BuyTemplates::RegisterAll();
    Global::testModeAllowed = o.testMode;
    if (!lf::SceneManager::LoadSceneImmediate(lanternfield::kStartScene))
        return std::string("the start scene ") + lanternfield::kStartScene + " is not registered";
    return {};
}

int DesktopProgram::Main(int argc, char** argv) {
    std::string error;
    std::optional<DesktopOptions> parsed =
        DesktopOptions::Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), error);
    if (!parsed) {
        std::cerr << "lanternfield: " << error << "\n";
        return 2;
    }
    DesktopOptions& o = *parsed;
    if (o.help) {
        std::cout << DesktopOptions::Usage();
        return 0;
    }
    // A refused salt setting stops the program before anything is read or written: a profile hashed
    // under a wrong salt would be rejected by every later start.
    if (std::optional<std::string> problem = SaveData::SaltProblem()) {
        std::cerr << "lanternfield: " << *problem << "\n";
        return 2;
    }
    if (std::string problem = Prepare(o, AssetsFolder::ProgramFolder(argc > 0 ? argv[0] : nullptr).string());
        !problem.empty()) {
        std::cerr << "lanternfield: " << problem << "\n";
        return 2;
    }
    ConsoleEcho echo(o.verbose, std::cout, std::cerr);
    const int listener = lf::Debug::AddListener(
        [&echo](lf::LogType type, std::string_view message, std::string_view) { echo.Take(type, message); });
    // Ends every scene and every routine still waiting (a loading bar held by a scene that never
    // reported itself ready, for one), so that nothing is left behind at exit; then the terminal has the
    // counts of what was said more than once.
    auto end = [&](int status) {
        lf::Engine::Reset();
        echo.Finish();
        lf::Debug::RemoveListener(listener);
        StopSignals::Uninstall();
        return status;
    };
    if (std::string problem = Start(o); !problem.empty()) {
        std::cerr << "lanternfield: " << problem << "\n";
        return end(2);
    }
    // From here on a stop signal ends the run between two frames.
    StopSignals::Install();
    const int status = o.headless ? HeadlessRun(o).Run() : WindowRun(o).Run();
    if (int signal = StopSignals::Requested())
        std::cerr << "lanternfield: stopped by " << StopSignals::Name(signal) << " after frame "
                  << lf::Time::FrameCount() << "\n";
    return end(status);
}
