#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace lf {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
namespace detail {
class StatePtr;
class Scheduler;
}  // namespace detail

// The base of everything attached to a game object. The engine calls the hooks:
// - Awake once, when the component is added to an object that is active in the hierarchy, or when its
//   object first becomes active;
// - OnEnable / OnDisable whenever the component becomes (in)active: enabled and its object active;
// - Start once, at the beginning of the first frame after it was enabled, before its first Update;
// - FixedUpdate on each fixed step, Update and LateUpdate once a frame, while active;
// - OnDestroy when it (or its object) is destroyed, after OnDisable, if it was ever awake.
// Routines belong to a component and stop when its object is deactivated or destroyed.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    bool HasGameObject() const { return gameObject_ != nullptr; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine up to its first wait at once; the handle can stop it. Refused (with a log line)
    // on a component whose object is not active.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `fn` after `delay` seconds of game time, or every `rate` seconds after that. The name is what
    // CancelInvoke and IsInvoking take. Invokes end when the component is destroyed.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

  protected:
    Component();
    // Copies belong to Instantiate: the copy gets a new id, no object and no routines yet.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skip_ |= kSkipFixed; }
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    friend class detail::Scheduler;
    template <class T>
    friend struct ComponentCloner;

    // The base hooks mark themselves on their first call, so that components without an override leave
    // the per-frame lists.
    static constexpr uint8_t kSkipUpdate = 1, kSkipFixed = 2, kSkipLate = 4;

    using Cloner = Component* (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    bool hooksEnabled_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    uint8_t skip_ = 0;
    int listIndex_[3] = {-1, -1, -1};
    std::vector<detail::StatePtr> routines_;
};

// Copies a component for Instantiate when its type can be copied; logs otherwise.
template <class T>
struct ComponentCloner {
    static Component* Clone(const Component& source) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return new T(static_cast<const T&>(source));
        } else {
            Debug::LogError("Instantiate: a component of this object cannot be copied and is left out");
            return nullptr;
        }
    }
};

}  // namespace lf
