/*
 * Runs the launch sequence: Start begins a routine that prepares assets and configuration, then
 * hands over to the start screen's own routine. It also translates service log levels into engine
 * log calls.
 */
#include "foundation/startup/GameLauncher.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/FowardScene.h"
#if __has_include("foundation/config/ConfigInfoManager.h")
#include "foundation/config/ConfigInfoManager.h"
// Defined only when the header can be found, so the launcher also builds without the registry and
// then skips its Init call.
#define LANTERNFIELD_HAS_CONFIG_INFO_MANAGER 1
#endif

void GameLauncher::HandleFrameworkLog(FrameworkLogLevel level, std::string_view text) {
    switch (level) {
        case FrameworkLogLevel::Log:
            lf::Debug::Log(text);
            return;
        case FrameworkLogLevel::Warning:
            lf::Debug::LogWarning(text);
            return;
        case FrameworkLogLevel::Error:
        case FrameworkLogLevel::Exception:
            lf::Debug::LogError(text);
            return;
    }
    lf::Debug::LogError("not implemented log level " + std::to_string(static_cast<int>(level)));
}

void GameLauncher::Awake() {
    // Replaces any value set on the component beforehand, so OnInit below receives false unless
    // something changes the field between Awake and Start.
    SimulationOnEditor = false;
}

void GameLauncher::Start() {
    StartCoroutine(CreateGameModules());
}

lf::Routine GameLauncher::CreateGameModules() {
    // The local asset store reads its folder synchronously: it is ready as soon as it has its root
    // (set by the program from --assets, below which "Assets/GameRes" maps onto GameRes/).
    lf::Debug::Log("GameLauncher: assets at " + lf::AssetStore::RootDir().string());
    lf::AssetStore::SetAutoReleaseInterval(lf::AssetStore::kDefaultAutoReleaseInterval);
#ifdef LANTERNFIELD_HAS_CONFIG_INFO_MANAGER
    ConfigInfoManager::Init();
#endif
    // Comes before the start screen's routine.
    ABOperation::Instance()->OnInit(SimulationOnEditor);
    if (FowardScene* scene = mFowardScene.Get())
        scene->StartCoroutine(scene->Init());
    else
        lf::Debug::LogError("GameLauncher: no start screen to start");
    co_return;
}
