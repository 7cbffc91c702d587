/*
 * Gives components their view of the game object they sit on and passes enabling and timed calls
 * on to Engine, which holds the lists behind them. Tag, CompareTag and GetTransform need an
 * attached object, while IsActiveAndEnabled can be asked before that.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace lf {

Component::Component() = default;

// Only the enabled flag is carried over; the other fields start from their defaults, so
// Engine::Clone must set the object and cloner itself.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    Engine::SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

const std::string& Component::Tag() const {
    return gameObject_->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    Engine::AddInvoke(*this, std::move(name), delay, -1, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    if (rate <= 0) {
        Debug::LogWarning("InvokeRepeating: a rate of 0 or less calls " + name + " once");
        // A negative rate marks a call that runs once.
        rate = -1;
    }
    Engine::AddInvoke(*this, std::move(name), delay, rate, std::move(fn));
}

void Component::CancelInvoke() {
    // A null name cancels every invoke of this component.
    Engine::CancelInvokes(*this, nullptr);
}

void Component::CancelInvoke(std::string_view name) {
    std::string key(name);
    Engine::CancelInvokes(*this, &key);
}

bool Component::IsInvoking(std::string_view name) const {
    return Engine::HasInvoke(*this, name);
}

}  // namespace lf
