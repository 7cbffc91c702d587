#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace lf {

// A list of listeners that an interface control calls (a button's click, a toggle's change). Each listener
// gets an id for RemoveListener. A listener added with an owner is dropped once that owner is destroyed,
// so a window that goes away leaves no call behind.
template <class... Args>
class UiEvent {
  public:
    int AddListener(std::function<void(Args...)> fn) { return Add(nullptr, std::move(fn)); }
    int AddListener(const Object& owner, std::function<void(Args...)> fn) {
        return Add(&owner, std::move(fn));
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const {
        int n = 0;
        for (const Listener& l : listeners_)
            n += !l.owned || (l.owner && l.owner->alive);
        return n;
    }
    // Calls every listener present when the call began, in the order they were added.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && !(l.owner && l.owner->alive); });
        std::vector<Listener> calls = listeners_;
        for (Listener& l : calls) {
            if (l.owned && !(l.owner && l.owner->alive)) continue;
            l.fn(args...);
        }
    }

  private:
    struct Listener {
        int id;
        bool owned;
        std::shared_ptr<const detail::LifeToken> owner;
        std::function<void(Args...)> fn;
    };
    int Add(const Object* owner, std::function<void(Args...)> fn) {
        int id = next_++;
        listeners_.push_back({id, owner != nullptr, owner ? owner->LifeToken() : nullptr, std::move(fn)});
        return id;
    }

    std::vector<Listener> listeners_;
    int next_ = 1;
};

}  // namespace lf
