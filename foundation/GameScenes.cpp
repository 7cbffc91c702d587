#include "foundation/GameScenes.h"

#include "engine/core/Scene.h"

namespace lanternfield {

void RegisterGameScenes() {
    for (const char* name : {"BeforceFowardScene", "FowardScene", "UIScene", "NormalStage", "ChallengeStage",
                             "ClimbStage", "DailyStage", "CreateStage"}) {
        if (!lf::SceneManager::IsRegistered(name)) lf::SceneManager::Register(name, nullptr);
    }
}

}  // namespace lanternfield
