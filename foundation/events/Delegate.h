#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

// A callable that compares by what it is bound to: two delegates made separately from the same object and
// the same method are equal, as are two made from the same free function. A delegate made from a lambda or
// another functor equals only its own copies.
//
// A delegate has an owner when it is bound to an engine object (a method of a component), made for an
// owner object (Delegate(owner, lambda)) or held by a subscription (Held): once that owner is destroyed
// or the subscription dropped the delegate reads as Expired() and lists never call it again. A free
// function needs no owner. Anything else (a lambda alone, a method of a plain object) has no owner: the
// lists that outlive scenes refuse it (see GameEvent, QMsgDispatcher).
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    using LifeToken = std::shared_ptr<const lf::detail::LifeToken>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT: implicit, an absent callback

    // Bound to an object and one of its methods; owned by the object when it is an engine object.
    // The method is called through the object and the method kept in the key, so a bound delegate is made
    // and copied without a heap block (a method pointer and its object are too large for std::function's
    // own storage, and the game makes one at every shot and hit).
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(key_), "member pointers larger than the key");
        if (!target || !method) return;
        invoke_ = &CallMethod<T, Method>;
        target_ = static_cast<const void*>(target);
        SetKey(typeid(Method), &method, sizeof(Method));
        if constexpr (std::derived_from<T, lf::Object>)
            life_ = static_cast<const lf::Object*>(target)->LifeToken();
    }

    // A free function.
    Delegate(R (*function)(Args...)) {  // NOLINT: implicit, like a function pointer
        if (!function) return;
        fn_ = function;
        function_ = true;
        SetKey(typeid(function), &function, sizeof(function));
    }

    // Any other callable, without an owner; equal only to its copies.
    template <class F>
    requires(!std::is_pointer_v<std::decay_t<F>> && !std::same_as<std::decay_t<F>, Delegate> &&
             !std::same_as<std::decay_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT: implicit, so that a lambda can be passed where a delegate is taken
        : fn_(std::forward<F>(callable)) {
        SetUniqueKey();
    }

    // A callable owned by an engine object: it expires when `owner` is destroyed.
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...> Delegate(const lf::Object& owner, F&& callable)
        : Delegate(std::forward<F>(callable)) {
        if (fn_) life_ = owner.LifeToken();
    }

    // A callable held by a subscription's life token (lf::Subscription::Token()).
    template <class F>
    static Delegate Held(LifeToken life, F&& callable) {
        Delegate d(std::forward<F>(callable));
        if (d.fn_) d.life_ = std::move(life);
        return d;
    }

    explicit operator bool() const { return invoke_ || static_cast<bool>(fn_); }

    // True once its owner has been destroyed or its subscription dropped.
    bool Expired() const { return life_ && !life_->alive; }
    // True when something ends it: an owner object or a subscription.
    bool HasOwner() const { return life_ != nullptr; }
    // True for a free function, which never dangles.
    bool IsFunction() const { return function_; }

    R operator()(Args... args) const {
        if (invoke_) return invoke_(*this, std::forward<Args>(args)...);
        return fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (!*this || !other) return !*this && !other;
        return target_ == other.target_ && keyType_ && other.keyType_ && *keyType_ == *other.keyType_ &&
               keySize_ == other.keySize_ && std::memcmp(key_.data(), other.key_.data(), keySize_) == 0;
    }

  private:
    template <class T, class Method>
    static R CallMethod(const Delegate& self, Args... args) {
        Method method;
        std::memcpy(&method, self.key_.data(), sizeof(Method));
        T* target = static_cast<T*>(const_cast<void*>(self.target_));
        return (target->*method)(std::forward<Args>(args)...);
    }

    void SetUniqueKey() {
        static std::atomic<std::uint64_t> next{1};
        std::uint64_t id = next++;
        SetKey(typeid(Delegate), &id, sizeof(id));
    }
    void SetKey(const std::type_info& type, const void* bytes, std::size_t size) {
        static_assert(sizeof(void(Delegate::*)()) <= 32, "member pointers larger than the key");
        keyType_ = &type;
        keySize_ = size <= key_.size() ? size : key_.size();
        std::memcpy(key_.data(), bytes, keySize_);
    }

    std::function<R(Args...)> fn_;
    R (*invoke_)(const Delegate&, Args...) = nullptr;  // a bound method's call, else none
    const void* target_ = nullptr;
    const std::type_info* keyType_ = nullptr;
    std::array<unsigned char, 32> key_{};
    std::size_t keySize_ = 0;
    LifeToken life_;
    bool function_ = false;
};
