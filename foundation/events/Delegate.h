#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A callable that compares by what it is bound to: two delegates made separately from the same object and
// the same method are equal, as are two made from the same free function. A delegate made from a lambda or
// another functor equals only its own copies.
//
// A delegate bound to an engine object watches that object: once the object is destroyed the delegate
// reads as Expired() and is never called, so lists of listeners never reach a dead object. A delegate bound
// to anything else is called as long as it is held; its owner removes it before it goes.
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT: implicit, an absent callback

    // Bound to an object and one of its methods.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method) {
        if (!target || !method) return;
        fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        target_ = static_cast<const void*>(target);
        SetKey(typeid(Method), &method, sizeof(Method));
        if constexpr (std::derived_from<T, lf::Object>) {
            life_ =
                lf::Ref<lf::Object>(static_cast<lf::Object*>(const_cast<std::remove_const_t<T>*>(target)));
            watched_ = true;
        }
    }

    // A free function.
    Delegate(R (*function)(Args...)) {  // NOLINT: implicit, like a function pointer
        if (!function) return;
        fn_ = function;
        SetKey(typeid(function), &function, sizeof(function));
    }

    // Any other callable; equal only to its copies.
    template <class F>
    requires(!std::is_pointer_v<std::decay_t<F>> && !std::same_as<std::decay_t<F>, Delegate> &&
             !std::same_as<std::decay_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT: implicit, so that a lambda can be passed where a delegate is taken
        : fn_(std::forward<F>(callable)) {
        static std::atomic<std::uint64_t> next{1};
        std::uint64_t id = next++;
        SetKey(typeid(Delegate), &id, sizeof(id));
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    // True once the engine object it is bound to has been destroyed.
    bool Expired() const { return watched_ && !life_; }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        return target_ == other.target_ && keyType_ && other.keyType_ && *keyType_ == *other.keyType_ &&
               keySize_ == other.keySize_ && std::memcmp(key_.data(), other.key_.data(), keySize_) == 0;
    }

  private:
    void SetKey(const std::type_info& type, const void* bytes, std::size_t size) {
        static_assert(sizeof(void(Delegate::*)()) <= 32, "member pointers larger than the key");
        keyType_ = &type;
        keySize_ = size <= key_.size() ? size : key_.size();
        std::memcpy(key_.data(), bytes, keySize_);
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* keyType_ = nullptr;
    std::array<unsigned char, 32> key_{};
    std::size_t keySize_ = 0;
    lf::Ref<lf::Object> life_;
    bool watched_ = false;
};
