#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

template <class Signature>
class Hook;

// One call from a lower layer up to a layer above it. The higher layer registers the function at start-up
// (see GameHooks); the lower layer calls the hook. Called while nothing is registered, it logs
// "<name>: nothing is registered" as a warning and answers a value-initialised R (nothing).
// A registration replaces the earlier one. Register plain functions or lambdas without captures of
// objects: registrations outlive scenes and engine resets.
template <class R, class... Args>
class Hook<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;

    explicit Hook(const char* name) : name_(name) {}

    void Register(Function function) { function_ = std::move(function); }
    void Clear() { function_ = nullptr; }
    bool IsRegistered() const { return static_cast<bool>(function_); }
    const char* Name() const { return name_; }

    R operator()(Args... args) const {
        if (!function_) {
            lf::Debug::LogWarning(std::string(name_) + ": nothing is registered");
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return function_(std::forward<Args>(args)...);
    }

  private:
    const char* name_;
    Function function_;
};
