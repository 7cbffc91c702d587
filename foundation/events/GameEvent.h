#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/events/Delegate.h"

// One typed game event with its own ordered listener list.
// - Add appends, also a listener already present (it is then called twice per raise).
// - Remove takes out the last occurrence of an equal listener; an absent one changes nothing.
// - Raise calls the listeners of the list as it stood when the raise began, in the order they were
//   added, so a listener that removes itself is still called in that raise and not in the next one.
//   Listeners bound to an engine object that has been destroyed are skipped and dropped.
// - An exception thrown by a listener ends the raise; the listeners after it are not called.
template <class... Args>
class GameEvent {
  public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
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
        std::erase_if(listeners_, [](const Listener& l) { return l.Expired(); });
        if (listeners_.empty()) return;
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (!listener.Expired()) listener(args...);
        }
    }

    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

  private:
    std::vector<Listener> listeners_;
};
