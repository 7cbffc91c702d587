#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace lf {

// The caller's hold on one listener of an event list (a game event, the message bus, an interface
// event): the listener is called while this object is held, and never again once it is dropped, reset or
// moved over. Move-only, so exactly one owner ends it.
//
// The list keeps only the subscription's life token, the same kind of token an engine object gives its
// Refs: a list treats a listener whose token has died like one whose owner was destroyed (skipped, even
// in a raise already under way, and dropped). So the list may go first: dropping the subscription then
// does nothing.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : token_(std::move(other.token_)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            token_ = std::move(other.token_);
        }
        return *this;
    }

    // Ends the subscription now; nothing when it holds none.
    void Reset() {
        if (token_) token_->alive = false;
        token_.reset();
    }
    // True while it holds a listener (whether or not the list still exists).
    bool Active() const { return token_ != nullptr; }

    // For event lists: a new subscription, whose token the list keeps with the listener.
    static Subscription Begin() {
        Subscription s;
        s.token_ = std::make_shared<detail::LifeToken>();
        return s;
    }
    std::shared_ptr<const detail::LifeToken> Token() const { return token_; }

  private:
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace lf
