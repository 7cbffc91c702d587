#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Object;
class GameObject;
class Component;
class Transform;
class Scene;

// Where engine modules (input, physics, tweens, drawing) join the frame.
enum class FramePhase {
    Input,       // first in the frame, before Start
    FixedStep,   // in each fixed step, after FixedUpdate and before the routines waiting for it
    Update,      // after the components' Update, before invokes and routines
    LateUpdate,  // after the components' LateUpdate
    Draw,        // after destruction and scene change, before end-of-frame routines
};

// The engine's runtime: the object table, the frame loop and the lists it walks. A frame runs:
// input; Start of components not yet started; fixed steps of 0.02 s of game time (FixedUpdate, physics,
// trigger notices, routines waiting for the fixed step); Update; engine updates; invokes; routines waiting
// on a frame, on time or on a predicate; LateUpdate; destruction of what was destroyed this frame and a
// requested scene change; drawing; end-of-frame routines.
class Engine {
  public:
    // Runs one frame of `realDelta` seconds of real time.
    static void Step(double realDelta);
    static void StepFrames(int frames, double realDelta);
    static bool InFrame();

    // Destroys every object and resets all engine state (time, random, scenes, routines, and each
    // module's own state through its reset handler), so that each test starts from a clean engine.
    static void Reset();
    // Handlers stay registered across resets; a module adds its handler once.
    static void AddResetHandler(std::function<void()> handler);

    // Hooks stay registered across resets. Returns an id for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);

    // Number of live objects (templates included); for tests and benchmarks.
    static int ObjectCount();

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);
    friend GameObject* Instantiate(const GameObject*, Transform*);

    // A new object around `transform` (taken over), filed in the object table, not yet in any scene.
    static GameObject* NewObject(std::string name, Transform* transform);
    // A new object placed under `parent`, at the root of the active scene, or (a template) in none.
    static GameObject* CreateObject(std::string name, Transform* transform, Transform* parent,
                                    bool asTemplate);
    static void AttachComponent(GameObject& object, Component* component);
    static void SetActive(GameObject& object, bool active);
    static void SetEnabled(Component& component, bool enabled);
    static void Reparent(Transform& transform, Transform* parent, bool worldPositionStays);
    static void MoveSibling(Transform& transform, int index);
    static const std::vector<Transform*>& SiblingsOfRoot(const Transform& transform);
    static void DestroyLater(Object& object, float delay);
    static void DestroyNow(Object& object);
    static void DestroyComponentNow(Component& component);
    static void DestroyObjectNow(GameObject& object);
    static GameObject* Clone(const GameObject& original, Transform* parent);
    static GameObject* FindObject(const std::function<bool(GameObject&)>& match);
    static std::vector<GameObject*> FindObjects(const std::function<bool(GameObject&)>& match);
    static Scene& ActiveScene();
    static void MoveToDontDestroy(GameObject& root);
    static void ReplaceScene(const std::string& name);
    static void RequestScene(const std::string& name);
    static bool ScenePending();

    static void AddInvoke(Component& owner, std::string name, double delay, double rate,
                          std::function<void()> fn);
    static void CancelInvokes(const Component& owner, const std::string* name);
    static bool HasInvoke(const Component& owner, std::string_view name);

    static void RemoveFromLists(Component& component);
    static void SetScene(GameObject& object, Scene* scene);
    static void MarkSubtreeDestroying(GameObject& object, std::vector<GameObject*>& order);
    static void Propagate(GameObject& object, bool parentActive);
    static void Activate(GameObject& object);
    static void Deactivate(GameObject& object);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    static void RunStarts();
    static void RunList(int list);
    static void RunHooks(FramePhase phase);
    static void RunInvokes();
    static void ProcessDestroys();
    static void CompactLists();
};

}  // namespace lf
