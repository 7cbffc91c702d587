#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace lf {

// The listeners that an interface control calls (a button's click, a toggle's change, a scroll view's
// value change). The event is a member of its control and dies with it, so a listener added without an
// owner is owned by the control: it lives exactly as long as the button. Two other forms end sooner:
// - AddListener(owner, fn): also ends when `owner` is destroyed, for a window listening to a control it
//   does not own (a control of a scene object that outlives the window).
// - Subscribe(fn): ends when the returned subscription is dropped.
// Behaviour of the list:
// - Each AddListener gets an id for RemoveListener; adding the same callable twice calls it twice.
// - Invoke calls the listeners present when the call began, in the order they were added: one removed by
//   id during the call is still called in it. A listener whose owner was destroyed or whose
//   subscription was dropped is skipped at once (even during the call) and dropped.
template <class... Args>
class UiEvent {
  public:
    using Function = std::function<void(Args...)>;

    int AddListener(Function fn) { return Add(nullptr, std::move(fn)); }
    int AddListener(const Object& owner, Function fn) { return Add(owner.LifeToken(), std::move(fn)); }
    Subscription Subscribe(Function fn) {
        Subscription held = Subscription::Begin();
        if (Add(held.Token(), std::move(fn)) == 0) held.Reset();
        return held;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const {
        int n = 0;
        for (const Listener& l : listeners_)
            n += !l.Ended();
        return n;
    }
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.Ended(); });
        std::vector<Listener> calls = listeners_;
        for (Listener& l : calls) {
            if (l.Ended()) continue;
            l.fn(args...);
        }
    }

  private:
    struct Listener {
        int id;
        // None: owned by the control. Otherwise the owner's or the subscription's life.
        std::shared_ptr<const detail::LifeToken> life;
        Function fn;
        bool Ended() const { return life && !life->alive; }
    };
    // 0 for an empty callable, which is not added.
    int Add(std::shared_ptr<const detail::LifeToken> life, Function fn) {
        if (!fn) return 0;
        int id = next_++;
        listeners_.push_back({id, std::move(life), std::move(fn)});
        return id;
    }

    std::vector<Listener> listeners_;
    int next_ = 1;
};

}  // namespace lf
