/*
 * Sends scene changes through the one-argument LoadScene, which raises isLoading, starts the bar
 * and asks the engine for the scene; the other two entry points first select a stage in Global and
 * then call it.
 */
#include "foundation/startup/SceneMgr.h"

#include <string>

#include "engine/core/Scene.h"
#include "foundation/log/LogHelper.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIProgress.h"

void SceneMgr::LoadScene(std::string_view sceneName) {
    isLoading = true;
    LogHelper::Log("LoadScene : " + std::string(sceneName));
    if (UIProgress* bar = UIProgress::Instance()) bar->Init();
    lf::SceneManager::LoadScene(sceneName);
}

void SceneMgr::LoadScene(std::string_view sceneName, int currChapter, int currStage, bool savePoint,
                         bool isClimb, std::shared_ptr<const StageConfig> useConfig) {
    if (!useConfig) useConfig = Global::GetStageConfig(currChapter, currStage);
    // Leaving here comes before isLoading is raised; otherwise no new scene's controller would
    // come to clear it, and the loading bar would hold.
    if (!useConfig) {
        LogHelper::LogError("关卡" + std::to_string(currChapter) + "_" + std::to_string(currStage) +
                            "配置不存在");
        return;
    }
    Global::SetSelecteStage(currChapter, currStage, useConfig, savePoint, isClimb);
    LoadScene(sceneName);
}

void SceneMgr::LoadNextScene(bool isChallenge, bool savePoint) {
    LoadScene(Global::GetNextSceneMsg(isChallenge, savePoint));
}
