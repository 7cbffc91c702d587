/*
 * Carries calls from the game to the installed side and brings its callbacks back through a queue.
 * The queue and the side live in one static bridge, whose first use registers a frame hook and a
 * reset handler. At each input phase DeliverCallbacks polls the side, which may queue replies that
 * are due, then hands the whole batch to the receivers. CallbackSchedule is the helper a side uses
 * to hold replies until their time.
 */
#include "engine/platform/NativeSide.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lf {
namespace {

struct Callback {
    std::string method;
    std::string text;
};

struct Bridge {
    std::unique_ptr<NativeSide> side;
    std::vector<Callback> queue;
};

Bridge& B() {
    static Bridge bridge;
    static bool hooked = false;
    // The flag stays set after a reset, so both registrations happen once per process.
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] {
            // The side goes first, so anything it queues while being destroyed is cleared as well.
            bridge.side.reset();
            bridge.queue.clear();
        });
        Engine::AddHook(
            FramePhase::Input, [] { Native::DeliverCallbacks(); }, -100);
    }
    return bridge;
}

}  // namespace

void Native::Install(std::unique_ptr<NativeSide> side) {
    B().side = std::move(side);
}

NativeSide* Native::Side() {
    return B().side.get();
}

bool Native::Call(const std::string& method, const std::optional<std::string>& argument) {
    NativeSide* side = Side();
    if (!side) {
        Debug::LogWarning("Native call " + method + " dropped: no native side");
        return false;
    }
    // True means the call was handed over, not that it was understood or will be answered.
    side->Call(method, argument);
    return true;
}

void Native::SendCallback(std::string method, std::string text) {
    B().queue.push_back({std::move(method), std::move(text)});
}

void Native::DeliverCallbacks() {
    Bridge& b = B();
    // Polling comes before the empty test so that replies due now go out in this same delivery.
    if (b.side) b.side->Poll(Time::UnscaledTimeAsDouble());
    if (b.queue.empty()) return;
    // Callbacks that the handlers cause wait for the next delivery.
    std::vector<Callback> batch = std::move(b.queue);
    // A moved-from vector has no promised content, so it is emptied explicitly before handlers add
    // to it.
    b.queue.clear();
    for (const Callback& c : batch) {
        // Looked up again for each callback, as an earlier handler may have created, replaced or
        // removed the object.
        GameObject* target = GameObject::Find(kReceiverObject);
        std::vector<NativeReceiver*> receivers;
        if (target) receivers = target->GetComponents<NativeReceiver>();
        if (receivers.empty()) {
            Debug::LogWarning("Native callback " + c.method + " dropped: no active object \"" +
                              std::string(kReceiverObject) + "\" to receive it");
            continue;
        }
        for (NativeReceiver* r : receivers)
            r->OnNativeCallback(c.method, c.text);
    }
}

void CallbackSchedule::Add(double realTime, std::string method, std::string text) {
    due_.push_back({realTime, next_++, std::move(method), std::move(text)});
}

void CallbackSchedule::SendDue(double realTime) {
    // The sort is not stable, so the running number keeps equal times in the order they were
    // added.
    std::sort(due_.begin(), due_.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    size_t sent = 0;
    // The small margin absorbs rounding in the sums of time and delay. With replies at 2.0, 2.0
    // and 3.5, a poll at 2.1 sends the first two.
    while (sent < due_.size() && due_[sent].at <= realTime + 1e-9) {
        Native::SendCallback(std::move(due_[sent].method), std::move(due_[sent].text));
        ++sent;
    }
    // Sending only queues, so no handler can change the list during the loop, and the sent entries
    // are removed in one go.
    due_.erase(due_.begin(), due_.begin() + static_cast<long>(sent));
}

// Counts only callbacks already queued; replies still waiting in a side's schedule are not
// included.
size_t Native::PendingCallbacks() {
    return B().queue.size();
}

}  // namespace lf
