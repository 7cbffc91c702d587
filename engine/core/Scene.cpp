/*
 * Maps scene names to the builders that fill them, and runs the switch from one scene to the next.
 * LoadScene only checks the name and leaves a request with Engine, while LoadSceneImmediate has
 * Engine replace the scene, runs the builder on the new one and then tells the loaded listeners.
 * Builders and listeners live in one static registry; the active scene itself is held by Engine.
 */
#include "engine/core/Scene.h"

#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

struct SceneRegistry {
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loaded;
    int nextId = 1;
};

SceneRegistry& Reg() {
    static SceneRegistry registry;
    return registry;
}

}  // namespace

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    // Builds a new vector on each call, so the caller may change the hierarchy while walking the
    // result.
    roots.reserve(roots_.size());
    for (Transform* t : roots_)
        roots.push_back(&t->GetGameObject());
    return roots;
}

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    Reg().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Reg().builders.find(name) != Reg().builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
    // Checked at the time of the call, so a misspelt name is logged here and no request is made.
    if (!IsRegistered(name)) {
        Debug::LogError("LoadScene: no scene named \"" + std::string(name) + "\"");
        return;
    }
    Engine::RequestScene(std::string(name));
}

bool SceneManager::LoadSceneImmediate(std::string_view name) {
    auto it = Reg().builders.find(name);
    if (it == Reg().builders.end()) {
        Debug::LogError("LoadScene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    Builder builder = it->second;  // the builder may register scenes
    Engine::ReplaceScene(std::string(name));
    // Fetched after ReplaceScene, so that the builder and listeners get the new scene.
    Scene& scene = GetActiveScene();
    if (builder) builder(scene);
    // A copy, so listeners may add or remove entries while being called. One added now first hears
    // of the next load, and one removed during this round is still called.
    auto listeners = Reg().loaded;
    for (auto& [id, fn] : listeners)
        fn(scene);
    return true;
}

Scene& SceneManager::GetActiveScene() {
    return Engine::ActiveScene();
}

bool SceneManager::IsLoadPending() {
    return Engine::ScenePending();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->Alive()) return;
    if (object->IsTemplate()) {
        Debug::LogWarning("DontDestroyOnLoad: " + object->Name() + " is a template, not a scene object");
        return;
    }
    // Templates and dead objects have been turned away by now, so only living scene objects are
    // moved.
    Engine::MoveToDontDestroy(*object);
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&)> listener) {
    int id = Reg().nextId++;
    Reg().loaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(Reg().loaded, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::ResetRegistry() {
    // The id counter is kept, so an id held from before the reset can't remove a newer listener.
    Reg().builders.clear();
    Reg().loaded.clear();
}

}  // namespace lf
