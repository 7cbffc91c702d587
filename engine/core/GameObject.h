#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace lf {

class Scene;

// An object in a scene: a transform, further components, a tag, a layer and an active flag. Objects are
// owned by the engine and freed after the frame in which they are destroyed; keep them in a Ref.
class GameObject final : public Object {
  public:
    ~GameObject() override;

    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a subclass (the interface's rect transform).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateWithTransform(std::move(name), new TTransform(), parent);
    }
    // A template: kept outside every scene, never awake, never updated; Instantiate copies it.
    static GameObject* CreateTemplate(std::string name, Transform* transform = nullptr);

    Transform& GetTransform() const { return *transform_; }

    // Adds a component; it wakes at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        component->cloner_ = &ComponentCloner<T>::Clone;
        Attach(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        // The last few answers are kept by type while no component joins or leaves: a kept component is
        // still the first of its type unless it has since died (then the list is searched again), and a
        // type found missing stays missing (a component never comes back to life).
        const std::type_info* type = &typeid(T);
        Lookup* slot = nullptr;
        for (Lookup& kept : lookups_)
            if (kept.type == type && kept.version == componentsVersion_) {
                if (kept.index < 0) return nullptr;
                const Component& c = *components_[static_cast<size_t>(kept.index)];
                if (c.Alive() && !c.destroying_) return static_cast<T*>(kept.cast);
                slot = &kept;  // searched again below, into the same place
                break;
            }
        if (!slot) {
            slot = &lookups_[nextLookup_];
            nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookupsKept);
        }
        *slot = {type, nullptr, componentsVersion_, -1};
        for (size_t i = 0; i < components_.size(); ++i) {
            const auto& c = components_[i];
            if (auto* cast = dynamic_cast<T*>(c.get()); cast && c->Alive() && !c->destroying_) {
                slot->cast = cast;
                slot->index = static_cast<int>(i);
                return cast;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* cast = dynamic_cast<T*>(c.get()); cast && c->Alive() && !c->destroying_)
                found.push_back(cast);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->Parent())
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component joins or leaves, so that lists read from the components can be kept.
    uint32_t ComponentsVersion() const { return componentsVersion_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // How many times any object's layer has changed, so that a module keeping layers can tell that
    // none did without reading every object.
    static uint64_t LayerChanges() { return layerChanges_; }

    // The scene the object lives in; nullptr for templates.
    Scene* GetScene() const { return scene_; }
    bool IsTemplate() const { return scene_ == nullptr; }
    // True from the moment it is being destroyed (Destroy asked for, or under way).
    bool IsDestroyPending() const { return destroyPending_ || destroying_; }

    // An active object by name, or by path from a root ("Canvas/Panel"); nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class Engine;
    friend class Transform;

    explicit GameObject(std::string name);
    static GameObject* CreateWithTransform(std::string name, Transform* transform, Transform* parent);
    void Attach(Component* component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* c : GetComponents<T>())
            found.push_back(c);
        for (Transform* child : transform_->Children())
            child->GetGameObject().CollectInChildren(found, includeInactive);
    }

    // What the frame reads most comes first, on one cache line.
    Transform* transform_ = nullptr;
    int layer_ = 0;
    uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    int slot_ = -1;  // index in the engine's object table
    static inline uint64_t layerChanges_ = 0;
    // GetComponent's last answers: the type asked for, the component found (as that type; none when
    // `index` is -1) and the component list's version they hold for.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* cast = nullptr;
        uint32_t version = 0;
        int index = -1;
    };
    static constexpr int kLookupsKept = 8;
    mutable Lookup lookups_[kLookupsKept];
    mutable uint8_t nextLookup_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Destroys an object or a component at the end of the frame (or after `delay` seconds of game time).
// Destroying an object destroys its children; OnDisable comes before OnDestroy.
void Destroy(Object* object, float delay = 0);
// The same, at once. Memory is kept until the end of the frame, so callers up the stack stay safe.
void DestroyImmediate(Object* object);

// Copies an object with its children and components (the copy of the root is named "<name>(Clone)"),
// under `parent` or at the root of the active scene, keeping the template's local placement.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent = nullptr);
// Copies the object of `original` and gives the copy's component of the same place.
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    const GameObject& source = original->GetGameObject();
    GameObject* copy = Instantiate(&source, parent);
    if (!copy) return nullptr;
    const auto& from = source.Components();
    const auto& to = copy->Components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == original) return dynamic_cast<T*>(to[i].get());
    return copy->GetComponent<T>();
}

}  // namespace lf
