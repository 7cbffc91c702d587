#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class GameObject;
class Transform;

// A loaded scene: its name and its root objects in sibling order.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    std::vector<GameObject*> RootObjects() const;
    const std::vector<Transform*>& Roots() const { return roots_; }

  private:
    friend class Engine;
    std::string name_;
    std::vector<Transform*> roots_;
};

// Scenes are built by builders registered under their names. LoadScene replaces the active scene at the
// end of the frame; objects marked with DontDestroyOnLoad are kept. An unknown name is logged and changes
// nothing.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    static void LoadScene(std::string_view name);
    // Replaces the scene at once; for start-up and tests, outside a frame's callbacks.
    static bool LoadSceneImmediate(std::string_view name);
    static Scene& GetActiveScene();
    // True while a LoadScene waits for the end of the frame.
    static bool IsLoadPending();

    // Keeps a root object (or the root of the given object) across scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    // Called after each scene is built. Returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(std::function<void(Scene&)> listener);
    static void RemoveSceneLoaded(int id);

  private:
    friend class Engine;
    static void ResetRegistry();
};

}  // namespace lf
