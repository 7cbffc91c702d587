/*
 * Runs the world of game objects: it creates, copies, moves and destroys them, calls their
 * components' hooks and advances the game one frame at a time in Step. The state sits in one World
 * and one Registry, reached through W() and R(). Changes of activity go through Propagate to
 * Activate or Deactivate, and from there to EnableComponent or DisableComponent, which keep the
 * per-frame lists. Destroyed objects wait in a graveyard and removed list entries become null
 * holes, so pointers and indexes hold during a walk; the end of Step closes the holes and frees
 * the memory.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

namespace lf {
namespace {

// Slack for rounding in time sums: with a fixed step of 0.02, an accumulator of 0.0199995 already
// counts as a full step.
constexpr double kTimeEpsilon = 1e-6;

struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct InvokeEntry {
    Ref<Component> owner;
    std::string name;
    // Absolute frame time in seconds, not a remaining delay.
    double due;
    double rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
};

struct DelayedDestroy {
    Ref<Object> target;
    double due;
};

// Everything the engine keeps between frames.
struct World {
    std::vector<std::unique_ptr<GameObject>> objects;  // by slot; null where freed
    std::vector<std::unique_ptr<Object>> graveyard;    // destroyed, freed at the end of the frame
    std::vector<Component*> lists[3];                  // Update, FixedUpdate, LateUpdate; null holes
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<InvokeEntry> invokes;
    std::unique_ptr<Scene> activeScene = std::make_unique<Scene>("");
    std::unique_ptr<Scene> keptScene = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<std::unique_ptr<Scene>> retiredScenes;  // kept until the end of the frame
    std::string pendingScene;
    bool scenePending = false;
    double fixedAccumulator = 0;
    bool inFrame = false;
    int liveObjects = 0;
};

World& W() {
    static World world;
    return world;
}

constexpr int kPhases = static_cast<int>(FramePhase::Draw) + 1;
using HookCalls = std::vector<std::function<void()>>;

struct Registry {
    std::vector<Hook> hooks;
    // Each phase's hooks in their order, gathered when first run after the hooks changed. A walk holds
    // its list, so a hook that adds or removes hooks changes the next walk, not this one.
    std::shared_ptr<const HookCalls> phaseCalls[kPhases];
    std::vector<std::function<void()>> resetHandlers;
    int nextHookId = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

constexpr int kUpdate = 0, kFixed = 1, kLate = 2;
// Indexed by list. The values repeat kSkipUpdate, kSkipFixed and kSkipLate of Component and must
// change together with them.
constexpr uint8_t kSkipBits[3] = {1, 2, 4};

// Returns the live list that holds the transform: its parent's children or its scene's roots. A
// template root has neither and gets a shared empty list, so that erasing from it or searching it
// does nothing.
std::vector<Transform*>& SiblingList(Transform& t) {
    if (Transform* p = t.Parent()) return const_cast<std::vector<Transform*>&>(p->Children());
    GameObject& go = t.GetGameObject();
    static std::vector<Transform*> none;
    if (!go.GetScene()) {
        none.clear();
        return none;
    }
    return const_cast<std::vector<Transform*>&>(go.GetScene()->Roots());
}

}  // namespace

// ---- objects and components ----

GameObject* Engine::NewObject(std::string name, Transform* transform) {
    // The new object has no scene and is not yet active; the caller links it into the hierarchy
    // and then calls Propagate to wake it. Its slot is its index in the objects vector, which
    // DestroyObjectNow uses to find the owning pointer again.
    World& w = W();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = object.get();
    transform->gameObject_ = go;
    if (!transform->cloner_) transform->cloner_ = &ComponentCloner<Transform>::Clone;
    go->transform_ = transform;
    go->components_.emplace_back(transform);
    ++go->componentsVersion_;
    go->slot_ = static_cast<int>(w.objects.size());
    w.objects.push_back(std::move(object));
    w.liveObjects++;
    return go;
}

// A template without a parent gets no scene, so Propagate receives false and its components stay
// asleep. With a parent given, the object takes the parent's scene and asTemplate plays no part.
GameObject* Engine::CreateObject(std::string name, Transform* transform, Transform* parent, bool asTemplate) {
    GameObject& go = *NewObject(std::move(name), transform);
    if (parent) {
        go.scene_ = parent->GetGameObject().scene_;
        parent->children_.push_back(go.transform_);
        // Counts the children whose own active flag is set, whatever the state of the parent.
        // SetActive, Reparent, Clone and DestroyObjectNow keep the same count.
        parent->activeChildren_ += go.activeSelf_;
        go.transform_->parent_ = parent;
        go.transform_->MarkDirty();
        parent->HierarchyChanged();
        go.transform_->HierarchyChanged();
    } else if (!asTemplate) {
        go.scene_ = W().activeScene.get();
        go.scene_->roots_.push_back(go.transform_);
    }
    Propagate(go, parent ? parent->GetGameObject().activeInHierarchy_ : go.scene_ != nullptr);
    return &go;
}

// Takes ownership of the component. On an inactive object it is only stored, and Activate calls
// its Awake later.
void Engine::AttachComponent(GameObject& go, Component* component) {
    component->gameObject_ = &go;
    go.components_.emplace_back(component);
    ++go.componentsVersion_;
    if (go.transform_) go.transform_->HierarchyChanged();
    if (!go.activeInHierarchy_) return;
    component->awoken_ = true;
    component->Awake();
    // Awake may have destroyed or disabled the component or deactivated its object, so the
    // conditions are tested again.
    if (component->Alive() && component->enabled_ && go.activeInHierarchy_ && !component->destroying_)
        EnableComponent(*component);
}

// The flag is set and the lists are joined before OnEnable runs. If OnEnable disables the
// component again, DisableComponent therefore finds a complete state to undo.
void Engine::EnableComponent(Component& c) {
    if (c.hooksEnabled_) return;
    c.hooksEnabled_ = true;
    World& w = W();
    for (int list = 0; list < 3; ++list) {
        // A component whose base hook has marked itself stays out of that list for good.
        if ((c.skip_ & kSkipBits[list]) || c.listIndex_[list] >= 0) continue;
        c.listIndex_[list] = static_cast<int>(w.lists[list].size());
        w.lists[list].push_back(&c);
    }
    if (!c.started_ && !c.inStartQueue_) {
        c.inStartQueue_ = true;
        w.startQueue.emplace_back(&c);
    }
    c.OnEnable();
}

void Engine::RemoveFromLists(Component& c) {
    World& w = W();
    for (int list = 0; list < 3; ++list) {
        // A hole instead of an erase: RunList may be walking this list, and the indexes kept by
        // other components must not shift.
        if (c.listIndex_[list] >= 0) w.lists[list][c.listIndex_[list]] = nullptr;
        c.listIndex_[list] = -1;
    }
}

void Engine::DisableComponent(Component& c) {
    RemoveFromLists(c);
    if (!c.hooksEnabled_) return;  // OnDisable only pairs an OnEnable
    // Cleared before the call, so that a hook which disables the component again does not run
    // OnDisable twice.
    c.hooksEnabled_ = false;
    c.OnDisable();
}

void Engine::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled || c.destroying_) return;
    c.enabled_ = enabled;
    if (c.gameObject_ && c.gameObject_->transform_) c.gameObject_->transform_->HierarchyChanged();
    // On an inactive object, or before Awake, the stored flag is enough: Activate reads it when
    // the object wakes.
    if (!c.gameObject_ || !c.gameObject_->activeInHierarchy_ || !c.awoken_) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void Engine::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    go.transform_->HierarchyChanged();
    Transform* parent = go.transform_->parent_;
    if (parent) parent->activeChildren_ += active ? 1 : -1;
    // A root counts as having an active parent when it belongs to a scene. Under an inactive
    // parent the result stays false, so no hooks run until the parent itself becomes active.
    Propagate(go, parent ? parent->GetGameObject().activeInHierarchy_ : go.scene_ != nullptr);
}

// Brings the active-in-hierarchy flag of `go` and its subtree up to date, calling the hooks of what
// changes: parents before children, components in their order.
void Engine::Propagate(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_ && !go.destroying_ && go.scene_ != nullptr;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (now)
            Activate(go);
        else
            Deactivate(go);
    }
    // The hooks may change the hierarchy: walk a copy; every pointer stays valid until the frame ends.
    std::vector<Transform*> children = go.transform_->children_;
    // A hook may have moved or destroyed a child since the copy was taken, so each one is checked
    // against its present parent. The flag of the object is also read afresh for each child,
    // because a hook of an earlier child can change it.
    for (Transform* child : children) {
        GameObject& c = child->GetGameObject();
        if (c.destroying_ || child->parent_ != go.transform_) continue;
        Propagate(c, go.activeInHierarchy_);
    }
}

void Engine::Activate(GameObject& go) {
    // Walked by index because Awake and OnEnable may add components and so move the vector.
    // AttachComponent wakes those itself, and the awoken_ and hooksEnabled_ flags keep this loop
    // from calling their hooks a second time.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c == go.transform_ || c->destroying_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!go.activeInHierarchy_) return;  // Awake deactivated its own object
        if (c->Alive() && !c->destroying_ && c->enabled_) EnableComponent(*c);
        if (!go.activeInHierarchy_) return;
    }
}

void Engine::Deactivate(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c == go.transform_) continue;
        DisableComponent(*c);
        // Coroutines end with the object's activity. Disabling a single component through
        // SetEnabled does not stop them.
        c->StopAllCoroutines();
    }
}

// ---- hierarchy ----

void Engine::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
    GameObject& go = t.GetGameObject();
    // Setting the same parent again still moves the child to the last place among its siblings.
    if (parent == t.parent_) {
        if (parent) MoveSibling(t, -1);
        return;
    }
    if (t.parent_) t.parent_->HierarchyChanged();
    if (parent && parent->IsChildOf(t)) {
        Debug::LogError("SetParent: " + go.Name() + " cannot be put under its own child " +
                        parent->GetGameObject().Name());
        return;
    }
    // Read before the links change, since afterwards the same local values would be measured from
    // the new parent.
    Vector3 worldPos = t.Position();
    Vector3 worldEuler = t.EulerAngles();
    Vector3 lossy = t.LossyScale();

    auto& oldSiblings = SiblingList(t);
    std::erase(oldSiblings, &t);
    if (t.parent_) t.parent_->activeChildren_ -= go.activeSelf_;
    t.parent_ = parent;
    t.MarkDirty();
    // An object that leaves its parent stays in its scene. A child taken out of a template has
    // none, so it joins the active scene and may wake up there.
    Scene* scene = parent ? parent->GetGameObject().scene_ : (go.scene_ ? go.scene_ : W().activeScene.get());
    if (parent) {
        parent->children_.push_back(&t);
        parent->activeChildren_ += go.activeSelf_;
    } else if (scene) {
        scene->roots_.push_back(&t);
    }
    SetScene(go, scene);
    if (parent) parent->HierarchyChanged();
    t.HierarchyChanged();

    if (worldPositionStays) {
        t.SetPosition(worldPos);
        t.SetEulerAngles(worldEuler);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent scale
        // of 0 cannot be divided out, so the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale({safeDiv(lossy.x, parentScale.x), safeDiv(lossy.y, parentScale.y),
                         safeDiv(lossy.z, parentScale.z)});
    }
    // Comes last because Propagate reads the scene and the parent, and because the hooks it calls
    // should see the final position.
    Propagate(go, parent ? parent->GetGameObject().activeInHierarchy_ : go.scene_ != nullptr);
}

// Changes the scene pointer through the whole subtree but not the root lists, which the caller has
// to update.
void Engine::SetScene(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (Transform* child : go.GetTransform().Children())
        SetScene(child->GetGameObject(), scene);
}

void Engine::MoveSibling(Transform& t, int index) {
    auto& siblings = SiblingList(t);
    auto it = std::find(siblings.begin(), siblings.end(), &t);
    if (it == siblings.end()) return;
    // Where it ends up: at `index`, or last when that is out of range. Staying put changes nothing (the
    // interface puts some elements last at every frame).
    const int last = static_cast<int>(siblings.size()) - 1;
    if ((index < 0 || index >= last ? last : index) == static_cast<int>(it - siblings.begin())) return;
    // The index counts with the element already taken out: moving A to 2 in A, B, C, D leaves B,
    // C, D and gives B, C, A, D.
    siblings.erase(it);
    if (index < 0 || index >= static_cast<int>(siblings.size()))
        siblings.push_back(&t);
    else
        siblings.insert(siblings.begin() + index, &t);
    if (t.parent_) t.parent_->HierarchyChanged();
}

const std::vector<Transform*>& Engine::SiblingsOfRoot(const Transform& t) {
    return SiblingList(const_cast<Transform&>(t));
}

// ---- destruction ----

void Engine::DestroyLater(Object& object, float delay) {
    World& w = W();
    if (delay > 0) {
        // Held by Ref, so that an object destroyed before its time is simply passed over when the
        // entry falls due.
        w.delayedDestroys.push_back({Ref<Object>(&object), Time::FrameTimeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) go->destroyPending_ = true;
    // Queuing the same object twice does no harm, as the second entry finds it gone. The queue is
    // worked off in ProcessDestroys, after LateUpdate and before drawing.
    w.destroyQueue.emplace_back(&object);
}

void Engine::DestroyNow(Object& object) {
    if (!object.Alive()) return;
    // The order of the tests matters: a Transform is also a Component, so it has to be caught
    // before the general case.
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*go);
    } else if (auto* t = dynamic_cast<Transform*>(&object)) {
        Debug::LogError("Destroy: a transform cannot be destroyed; destroy its object " +
                        t->GetGameObject().Name());
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    }
}

// Flags the whole subtree before the first hook runs and lists it with parents before their
// children, the order in which DestroyObjectNow then calls the hooks.
void Engine::MarkSubtreeDestroying(GameObject& go, std::vector<GameObject*>& order) {
    go.destroying_ = true;
    order.push_back(&go);
    for (Transform* child : go.GetTransform().Children())
        MarkSubtreeDestroying(child->GetGameObject(), order);
}

void Engine::DestroyComponentNow(Component& c) {
    // The flag set below makes a second destroy from within OnDisable or OnDestroy return here.
    if (c.destroying_) return;
    GameObject& go = *c.gameObject_;
    c.destroying_ = true;
    DisableComponent(c);
    c.StopAllCoroutines();
    if (c.awoken_) c.OnDestroy();
    // Repeated because OnDestroy may have started new coroutines.
    c.StopAllCoroutines();
    CancelInvokes(c, nullptr);
    c.MarkDestroyed();
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != go.components_.end()) {
        // Moved instead of freed, because a component can destroy itself from its own hook and its
        // code is then still running.
        W().graveyard.push_back(std::move(*it));
        go.components_.erase(it);
        ++go.componentsVersion_;
        if (go.transform_) go.transform_->HierarchyChanged();
    }
}

// Works in passes over the subtree: flag everything, disable, call OnDestroy, unlink the top
// object, then mark all as destroyed. OnDestroy thus runs while the objects are still alive and
// linked, and no OnDestroy comes before the OnDisable calls of the subtree are done.
void Engine::DestroyObjectNow(GameObject& go) {
    if (go.destroying_ || !go.Alive()) return;
    World& w = W();
    // Disable first (the whole subtree), then destroy.
    bool wasActive = go.activeInHierarchy_;
    std::vector<GameObject*> order;
    MarkSubtreeDestroying(go, order);
    if (wasActive) {
        for (GameObject* g : order) {
            if (!g->activeInHierarchy_) continue;
            g->activeInHierarchy_ = false;
            Deactivate(*g);
        }
    }
    for (GameObject* g : order) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->destroying_ = true;
            RemoveFromLists(*c);
            c->StopAllCoroutines();
            // Components that were never awake, such as those of templates, get no OnDestroy.
            if (c->awoken_ && c != g->transform_) c->OnDestroy();
        }
    }
    // Unhook from the parent or scene, then kill and hand the memory to the graveyard.
    auto& siblings = SiblingList(*go.transform_);
    // Has to come before parent_ is cleared, since SiblingList picks the list by the parent. Only
    // the top object is unlinked; the rest of the subtree goes away with it.
    std::erase(siblings, go.transform_);
    if (go.transform_->parent_) {
        go.transform_->parent_->activeChildren_ -= go.activeSelf_;
        go.transform_->parent_->HierarchyChanged();
        go.transform_->parent_ = nullptr;
    }
    for (GameObject* g : order) {
        for (auto& c : g->components_) {
            c->StopAllCoroutines();
            CancelInvokes(*c, nullptr);
            c->MarkDestroyed();
        }
        g->MarkDestroyed();
        w.liveObjects--;
        if (g->slot_ >= 0 && g->slot_ < static_cast<int>(w.objects.size()) &&
            w.objects[g->slot_].get() == g) {
            // The move leaves a null in the slot, so the slots of other objects stay right until
            // CompactLists closes the gaps.
            w.graveyard.push_back(std::move(w.objects[g->slot_]));
            g->slot_ = -1;
        }
    }
}

void Engine::ProcessDestroys() {
    World& w = W();
    double now = Time::FrameTimeAsDouble();
    for (size_t i = 0; i < w.delayedDestroys.size();) {
        // A delay of 0.5 asked for at frame time 2.0 falls due at 2.5. The object is then put in
        // the queue that the next loop empties, so it goes in this same call.
        if (now + kTimeEpsilon >= w.delayedDestroys[i].due) {
            if (Object* o = w.delayedDestroys[i].target.Get()) DestroyLater(*o, 0);
            w.delayedDestroys.erase(w.delayedDestroys.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more: keep going until the queue is empty.
    for (size_t i = 0; i < w.destroyQueue.size(); ++i) {
        if (Object* o = w.destroyQueue[i].Get()) DestroyNow(*o);
    }
    w.destroyQueue.clear();
}

// ---- copies ----

GameObject* Engine::Clone(const GameObject& original, Transform* parent) {
    // Build the copy detached and asleep, then attach it, which wakes it (parents first).
    std::function<GameObject*(const GameObject&)> copyTree = [&](const GameObject& src) -> GameObject* {
        Transform* t = src.transform_->CloneTransform();
        t->cloner_ = src.transform_->cloner_;
        GameObject* go = NewObject(src.Name(), t);
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        for (const auto& c : src.components_) {
            // The transform was copied above by CloneTransform. Components without a cloner are
            // left out.
            if (c.get() == src.transform_ || c->destroying_ || !c->cloner_) continue;
            if (Component* copy = c->cloner_(*c)) {
                // The copy constructor does not carry the cloner over; without this line a copy of
                // the copy would lack the component.
                copy->cloner_ = c->cloner_;
                // Linked by hand instead of through AttachComponent, so that no Awake runs before
                // the whole tree stands.
                copy->gameObject_ = go;
                go->components_.emplace_back(copy);
                ++go->componentsVersion_;
            }
        }
        for (Transform* child : src.transform_->children_) {
            if (child->GetGameObject().destroying_) continue;
            GameObject* cc = copyTree(child->GetGameObject());
            cc->transform_->parent_ = go->transform_;
            cc->transform_->MarkDirty();
            go->transform_->children_.push_back(cc->transform_);
            go->transform_->activeChildren_ += cc->activeSelf_;
        }
        return go;
    };
    GameObject* root = copyTree(original);
    // Only the top object gets the suffix; its children keep their names.
    root->SetName(original.Name() + "(Clone)");
    Scene* scene = parent ? parent->GetGameObject().scene_ : W().activeScene.get();
    if (parent) {
        root->transform_->parent_ = parent;
        root->transform_->MarkDirty();
        parent->children_.push_back(root->transform_);
        parent->activeChildren_ += root->activeSelf_;
        parent->HierarchyChanged();
        root->transform_->HierarchyChanged();
    } else {
        scene->roots_.push_back(root->transform_);
    }
    SetScene(*root, scene);
    // Under a parent without a scene the copy stays asleep, just like a template.
    Propagate(*root, parent ? parent->GetGameObject().activeInHierarchy_ : scene != nullptr);
    return root;
}

// ---- finding ----

GameObject* Engine::FindObject(const std::function<bool(GameObject&)>& match) {
    // Slots follow the order of creation, also after compaction, so the oldest active match is
    // returned. The predicate must not create objects, as that could move the vector under the
    // loop.
    for (auto& o : W().objects)
        if (o && !o->destroying_ && o->activeInHierarchy_ && match(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindObjects(const std::function<bool(GameObject&)>& match) {
    std::vector<GameObject*> found;
    for (auto& o : W().objects)
        if (o && !o->destroying_ && o->activeInHierarchy_ && match(*o)) found.push_back(o.get());
    return found;
}

int Engine::ObjectCount() {
    return W().liveObjects;
}

// ---- scenes ----

Scene& Engine::ActiveScene() {
    return *W().activeScene;
}

void Engine::MoveToDontDestroy(GameObject& go) {
    // The whole tree moves, even when a child was named, because scenes keep only roots.
    GameObject* root = &go.GetTransform().Root().GetGameObject();
    World& w = W();
    // Templates have no scene and are left alone; trees already kept need no second move.
    if (!root->scene_ || root->scene_ == w.keptScene.get()) return;
    std::erase(root->scene_->roots_, root->transform_);
    w.keptScene->roots_.push_back(root->transform_);
    SetScene(*root, w.keptScene.get());
}

void Engine::ReplaceScene(const std::string& name) {
    World& w = W();
    // Destroying may create objects (a service making its object on first use): repeat, bounded.
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds && !w.activeScene->roots_.empty(); ++round) {
        // A copy, since DestroyObjectNow erases from the scene's own list.
        std::vector<Transform*> roots = w.activeScene->roots_;
        for (Transform* t : roots)
            DestroyObjectNow(t->GetGameObject());
    }
    Scene& old = *w.activeScene;
    // Only the ownership moves, so the reference above stays valid, and so do the scene pointers
    // of objects still in the graveyard.
    w.retiredScenes.push_back(std::move(w.activeScene));
    w.activeScene = std::make_unique<Scene>(name);
    if (old.roots_.empty()) return;
    // Its objects went on making new ones as they were destroyed. Those left are kept in the new scene,
    // where the next scene change or a reset meets them again, rather than in the old one, which is freed
    // at the end of the frame.
    std::string names;
    for (Transform* t : old.roots_) {
        names += (names.empty() ? "" : ", ") + t->GetGameObject().Name();
        w.activeScene->roots_.push_back(t);
        SetScene(t->GetGameObject(), w.activeScene.get());
    }
    Debug::LogError("ReplaceScene: scene \"" + old.Name() +
                    "\" kept making objects as they were destroyed; gave up after " +
                    std::to_string(kRounds) + " rounds, and the " + std::to_string(old.roots_.size()) +
                    " left stay in scene \"" + name + "\": " + names);
    old.roots_.clear();
}

// ---- invokes ----

void Engine::AddInvoke(Component& owner, std::string name, double delay, double rate,
                       std::function<void()> fn) {
    // A negative delay counts as 0. Even then the call waits for the next RunInvokes.
    W().invokes.push_back({Ref<Component>(&owner), std::move(name),
                           Time::FrameTimeAsDouble() + std::max(0.0, delay), rate, std::move(fn)});
}

void Engine::CancelInvokes(const Component& owner, const std::string* name) {
    // Entries are only marked here, because RunInvokes may be in the middle of its walk; it erases
    // them when it is done.
    for (auto& e : W().invokes)
        if (e.owner.Get() == &owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Engine::HasInvoke(const Component& owner, std::string_view name) {
    for (auto& e : W().invokes)
        if (!e.cancelled && e.owner.Get() == &owner && e.name == name) return true;
    return false;
}

void Engine::RunInvokes() {
    World& w = W();
    double now = Time::FrameTimeAsDouble();
    size_t count = w.invokes.size();  // invokes added now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // Each call may add entries (and so move the vector): work on the entry by index.
        int guard = 0;
        // A repeating call catches up when frames are long: with a rate of 0.1, due at 1.0 and the
        // time now 1.25, it runs for 1.0, 1.1 and 1.2 and is next due at 1.3. Adding the rate to
        // the due time, not to the present time, keeps the rhythm from drifting. At 1000 calls the
        // loop stops, and what is left follows in later frames.
        while (!w.invokes[i].cancelled && w.invokes[i].owner && now + kTimeEpsilon >= w.invokes[i].due) {
            bool once = w.invokes[i].rate <= 0;
            // Marked before the call, so IsInvoking is already false inside the function, and a
            // new invoke of the same name is a separate entry.
            if (once)
                w.invokes[i].cancelled = true;
            else
                w.invokes[i].due += w.invokes[i].rate;
            // Copied, because the function may add invokes and move the entry that holds it while
            // it is still running.
            std::function<void()> fn = w.invokes[i].fn;
            fn();
            if (once || ++guard >= 1000) break;
        }
    }
    std::erase_if(w.invokes, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

// ---- the frame ----

void Engine::RunHooks(FramePhase phase) {
    Registry& r = R();
    std::shared_ptr<const HookCalls>& gathered = r.phaseCalls[static_cast<int>(phase)];
    if (!gathered) {
        auto calls = std::make_shared<HookCalls>();
        for (const Hook& h : r.hooks)
            if (h.phase == phase) calls->push_back(h.fn);
        gathered = std::move(calls);
    }
    const std::shared_ptr<const HookCalls> calls = gathered;
    for (const auto& fn : *calls)
        fn();
}

void Engine::RunStarts() {
    World& w = W();
    std::vector<Ref<Component>> queue;
    // Components enabled from within a Start go to the emptied queue and get their own Start in
    // the next frame.
    queue.swap(w.startQueue);
    for (Ref<Component>& ref : queue) {
        Component* c = ref.Get();
        if (!c || c->started_ || c->destroying_) continue;
        if (!c->IsActiveAndEnabled()) {
            // Disabled or deactivated before its first frame (a pooled copy, say): it leaves the queue
            // and joins it again when it is next enabled (EnableComponent), so that a pool's idle
            // copies are not walked every frame.
            c->inStartQueue_ = false;
            continue;
        }
        // Set before the call. RunList tests it, so no per-frame hook runs on a component that was
        // not started.
        c->started_ = true;
        c->inStartQueue_ = false;
        c->Start();
    }
}

void Engine::RunList(int list) {
    auto& items = W().lists[list];
    size_t count = items.size();  // components enabled during the walk wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        // A component enabled after RunStarts is already in the list but waits here until it has
        // started.
        if (!c || !c->started_) continue;
        if (list == kUpdate)
            c->Update();
        else if (list == kFixed)
            c->FixedUpdate();
        else
            c->LateUpdate();
        // The hook may have disabled the component, or disabled and enabled it again at another
        // index, so the entry is compared first. A set bit means that the base hook ran, and the
        // component then leaves this list.
        if (items[i] == c && (c->skip_ & kSkipBits[list])) {
            items[i] = nullptr;
            c->listIndex_[list] = -1;
        }
    }
}

// Closes the holes while keeping the order: A, null, B becomes A, B, and B's index goes from 2 to
// 1. It must not run during a walk of the lists, which is why Step calls it near its end.
void Engine::CompactLists() {
    World& w = W();
    for (int list = 0; list < 3; ++list) {
        auto& items = w.lists[list];
        size_t out = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            items[i]->listIndex_[list] = static_cast<int>(out);
            items[out++] = items[i];
        }
        items.resize(out);
    }
    auto& objects = w.objects;
    // Object slots are packed only when there are more than 64 and under half are in use: 49 live
    // objects in 100 slots are packed, 50 are not.
    if (objects.size() > 64 && static_cast<size_t>(w.liveObjects) * 2 < objects.size()) {
        size_t out = 0;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i]) continue;
            objects[i]->slot_ = static_cast<int>(out);
            objects[out++] = std::move(objects[i]);
        }
        objects.resize(out);
    }
}

void Engine::Step(double realDelta) {
    World& w = W();
    if (w.inFrame) {
        Debug::LogError("Engine::Step called inside a frame");
        return;
    }
    w.inFrame = true;
    Time::BeginFrame(realDelta);
    auto& routines = detail::Scheduler::Get();

    RunHooks(FramePhase::Input);
    RunStarts();

    w.fixedAccumulator += Time::DeltaTime();
    // Runs as many fixed steps as the elapsed time holds and carries the rest: with a step of
    // 0.02, a frame of 0.05 gives two steps and leaves 0.01.
    while (w.fixedAccumulator + kTimeEpsilon >= Time::FixedDeltaTime) {
        w.fixedAccumulator -= Time::FixedDeltaTime;
        Time::AdvanceFixed();
        Time::SetInFixedStep(true);
        RunList(kFixed);
        RunHooks(FramePhase::FixedStep);
        routines.RunFixedStep();
        Time::SetInFixedStep(false);
    }
    // The slack in the test above can let a step start a hair early and leave the sum just below
    // zero.
    if (w.fixedAccumulator < 0) w.fixedAccumulator = 0;

    RunList(kUpdate);
    RunHooks(FramePhase::Update);
    RunInvokes();
    routines.RunFrame();
    RunList(kLate);
    RunHooks(FramePhase::LateUpdate);

    // Destroyed objects are gone before the scene changes and before drawing.
    ProcessDestroys();
    if (w.scenePending) {
        // The request is taken before loading starts, so one made during the load is kept for the
        // next frame.
        w.scenePending = false;
        std::string name = std::move(w.pendingScene);
        SceneManager::LoadSceneImmediate(name);
    }
    RunHooks(FramePhase::Draw);
    routines.RunEndOfFrame();

    CompactLists();
    // Freed only now, when the hooks and coroutines of the frame are over. The retired scenes
    // follow the objects that may still point to them.
    w.graveyard.clear();
    w.retiredScenes.clear();
    w.inFrame = false;
}

void Engine::StepFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i)
        Step(realDelta);
}

bool Engine::InFrame() {
    return W().inFrame;
}

void Engine::Reset() {
    World& w = W();
    if (w.inFrame) {
        Debug::LogError("Engine::Reset called inside a frame");
        return;
    }
    // Scene objects first (their OnDestroy may still reach templates), then templates.
    for (Scene* scene : {w.activeScene.get(), w.keptScene.get()}) {
        // Repeated because an OnDestroy may create new objects, and limited to 16 rounds so that
        // it comes to an end even if they keep appearing.
        for (int round = 0; round < 16 && !scene->roots_.empty(); ++round) {
            std::vector<Transform*> roots = scene->roots_;
            for (Transform* t : roots)
                DestroyObjectNow(t->GetGameObject());
        }
    }
    for (int round = 0; round < 16 && w.liveObjects > 0; ++round) {
        std::vector<GameObject*> rest;
        // What remains without a parent is mostly templates, which no scene lists; their children
        // go with them.
        for (auto& o : w.objects)
            if (o && !o->destroying_ && !o->transform_->parent_) rest.push_back(o.get());
        for (GameObject* g : rest)
            DestroyObjectNow(*g);
    }
    detail::Scheduler::Get().Reset();
    w.graveyard.clear();
    w.objects.clear();
    for (auto& list : w.lists)
        list.clear();
    w.startQueue.clear();
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.invokes.clear();
    w.activeScene = std::make_unique<Scene>("");
    w.keptScene = std::make_unique<Scene>("DontDestroyOnLoad");
    w.retiredScenes.clear();
    w.pendingScene.clear();
    w.scenePending = false;
    w.fixedAccumulator = 0;
    w.liveObjects = 0;

    Time::Reset();
    Random::InitState(0);
    Application::Reset();
    LayerMask::Reset();
    SceneManager::ResetRegistry();
    // A copy, so that a handler may add another one without disturbing the loop. Handlers and
    // frame hooks themselves outlast a reset.
    std::vector<std::function<void()>> handlers = R().resetHandlers;
    for (auto& h : handlers)
        h();
}

void Engine::AddResetHandler(std::function<void()> handler) {
    R().resetHandlers.push_back(std::move(handler));
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    Registry& r = R();
    int id = r.nextHookId++;
    Hook h{id, phase, order, std::move(hook)};
    // Finds the place after the hooks of equal order, so these run in the order they were added: a
    // new hook of order 0 among 0 and 10 goes between them.
    auto at = std::upper_bound(r.hooks.begin(), r.hooks.end(), h,
                               [](const Hook& a, const Hook& b) { return a.order < b.order; });
    r.hooks.insert(at, std::move(h));
    r.phaseCalls[static_cast<int>(phase)].reset();
    return id;
}

void Engine::RemoveHook(int id) {
    Registry& r = R();
    // The gathered list is dropped before the hook is erased, because its phase is read from the
    // entry. An unknown id changes nothing.
    for (const Hook& h : r.hooks)
        if (h.id == id) r.phaseCalls[static_cast<int>(h.phase)].reset();
    std::erase_if(r.hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::RequestScene(const std::string& name) {
    World& w = W();
    // Only noted here; Step loads it once the frame's destroys are done. A later request before
    // then replaces this one.
    w.pendingScene = name;
    w.scenePending = true;
}

bool Engine::ScenePending() {
    return W().scenePending;
}

}  // namespace lf
