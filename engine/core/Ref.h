#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace lf {

// A weak handle to an engine object (or to an interface that an engine object implements). It reads as
// none once its object is destroyed. Everything kept across frames is held by a Ref, never by a raw pointer.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, so that `ref = nullptr` reads naturally

    // From an engine object that is (or implements) a T.
    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(
        U* object)  // NOLINT: implicit, a Ref is taken wherever a pointer is given
        : token_(object ? object->LifeToken() : nullptr), ptr_(object) {}

    // From another Ref whose type converts.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: implicit, like pointer conversions
        : token_(other.token_), ptr_(other.Get() ? static_cast<T*>(other.ptr_) : nullptr) {
        if (!ptr_) token_.reset();
    }

    // The object, or nullptr once it is destroyed.
    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    // A checked downcast, none when the object is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (U* cast = dynamic_cast<U*>(Get())) {
            result.token_ = token_;
            result.ptr_ = cast;
        }
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    template <class U>
    friend class Ref;

    std::shared_ptr<const detail::LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace lf
