/*
 * Changes scenes by name: raises isLoading, starts the progress bar if there is one, then asks the
 * engine for the scene.
 */
#include "foundation/SceneMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/UIProgress.h"

bool SceneMgr::isLoading = false;
bool SceneMgr::resetHooked = (lf::Engine::AddResetHandler(&SceneMgr::Reset), true);

void SceneMgr::Reset() {
    isLoading = false;
}

void SceneMgr::LoadScene(std::string_view sceneName) {
    isLoading = true;
    if (UIProgress* bar = UIProgress::Instance()) bar->Init();
    lf::SceneManager::LoadScene(sceneName);
}
