#include "foundation/GameScenes.h"

#include "engine/core/Scene.h"
#include "foundation/Debuger.h"
#include "foundation/LogManager.h"

namespace lanternfield {

void RegisterGameScenes() {
    // The start scene switches the file log on first; the rest of its start-up comes with the start scene.
    if (!lf::SceneManager::IsRegistered(kStartScene)) {
        lf::SceneManager::Register(kStartScene, [](lf::Scene&) {
            Debuger::DebugEnable = true;
            LogManager::Init(true, true, 1);
        });
    }
    for (const char* name : {"BeforceFowardScene", "UIScene", "NormalStage", "ChallengeStage", "ClimbStage",
                             "DailyStage", "CreateStage"}) {
        if (!lf::SceneManager::IsRegistered(name)) lf::SceneManager::Register(name, nullptr);
    }
}

}  // namespace lanternfield
