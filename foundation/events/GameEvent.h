#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "foundation/events/Delegate.h"

// One typed game event with its own ordered listener list. The game's events are Global's, static lists
// that outlive every scene, so every listener must say what ends it:
// - `event += {component, &Component::Method}` (or Add): a method of an engine object, ended when the
//   object is destroyed or by `-=`; a free function, which never dangles, ended by `-=`;
// - Add(owner, lambda): a callable owned by an engine object, ended when the owner is destroyed;
// - Subscribe(lambda): a callable held by the returned lf::Subscription, ended when it is dropped.
// Anything else (a lambda alone, a method of an object that is not an engine object) is refused with the
// error "<event>: a listener without an owner is refused ...", and the list is unchanged.
//
// Behaviour of the list:
// - Add appends, also a listener already present (it is then called twice per raise).
// - Remove takes out the last occurrence of an equal listener; an absent one changes nothing.
// - Raise calls the listeners of the list as it stood when the raise began, in the order they were
//   added, so a listener that removes itself (or another) with Remove is still called in that raise and
//   not in the next one; one added during the raise waits for the next. A listener whose owner has been
//   destroyed or whose subscription was dropped is skipped at once, even in a raise under way (its
//   captures may be gone), and dropped.
// - An exception thrown by a listener ends the raise; the listeners after it are not called.
template <class... Args>
class GameEvent {
  public:
    using Listener = Delegate<void(Args...)>;

    // `name` names the event in the refusal's log line.
    explicit GameEvent(const char* name = "GameEvent") : name_(name) {}

    void Add(Listener listener) {
        if (!listener) return;
        if (!listener.HasOwner() && !listener.IsFunction()) {
            lf::Debug::LogError(std::string(name_) +
                                ": a listener without an owner is refused (add it with its owner object, "
                                "or keep the subscription that Subscribe returns)");
            return;
        }
        DropEnded();
        listeners_.push_back(std::move(listener));
    }
    template <class F>
    void Add(const lf::Object& owner, F&& callable) {
        Add(Listener(owner, std::forward<F>(callable)));
    }
    template <class F>
    lf::Subscription Subscribe(F&& callable) {
        lf::Subscription held = lf::Subscription::Begin();
        Listener listener = Listener::Held(held.Token(), std::forward<F>(callable));
        if (!listener) return {};
        DropEnded();
        listeners_.push_back(std::move(listener));
        return held;
    }

    void Remove(const Listener& listener) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (*it == listener) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    GameEvent& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    GameEvent& operator-=(const Listener& listener) {
        Remove(listener);
        return *this;
    }

    void Raise(Args... args) {
        DropEnded();
        if (listeners_.empty()) return;
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (!listener.Expired()) listener(args...);
        }
    }

    void Clear() { listeners_.clear(); }
    // The listeners still live (an ended one no longer counts).
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                      [](const Listener& l) { return !l.Expired(); }));
    }
    bool Empty() const { return Count() == 0; }
    const char* Name() const { return name_; }

    // Two events are equal when they have the same name and hold equal live listeners in the same order.
    bool operator==(const GameEvent& other) const {
        if (std::string_view(name_) != other.name_) return false;
        std::vector<const Listener*> mine = Live();
        std::vector<const Listener*> theirs = other.Live();
        return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                          [](const Listener* a, const Listener* b) { return *a == *b; });
    }

  private:
    void DropEnded() {
        std::erase_if(listeners_, [](const Listener& l) { return l.Expired(); });
    }
    std::vector<const Listener*> Live() const {
        std::vector<const Listener*> live;
        for (const Listener& l : listeners_)
            if (!l.Expired()) live.push_back(&l);
        return live;
    }

    const char* name_;
    std::vector<Listener> listeners_;
};
