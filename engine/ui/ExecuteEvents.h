#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lf {

// Delivery of pointer events to handler components.
class ExecuteEvents {
  public:
    // Calls `fn` on every active, enabled component of `go` that implements T; true when there was one.
    template <class T, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go || !go->Alive() || !go->ActiveInHierarchy()) return false;
        bool any = false;
        std::vector<T*> targets;
        for (const auto& c : go->Components())
            if (T* t = dynamic_cast<T*>(c.get()); t && c->Alive() && c->IsActiveAndEnabled())
                targets.push_back(t);
        for (T* t : targets) {
            fn(*t);
            any = true;
        }
        return any;
    }
    template <class T>
    static bool Has(const GameObject& go) {
        for (const auto& c : go.Components())
            if (dynamic_cast<T*>(c.get()) && c->Alive() && c->IsActiveAndEnabled()) return true;
        return false;
    }
    // The first object from `go` up through its parents that takes T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
            if (Has<T>(t->GetGameObject())) return &t->GetGameObject();
        return nullptr;
    }
    // Sends to the first taker up the hierarchy; returns it (nullptr when nobody took it).
    template <class T, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* handler = GetEventHandler<T>(go);
        if (handler) Execute<T>(handler, fn);
        return handler;
    }
};

}  // namespace lf
