#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace lf {

class Component;

// What a routine can wait for. Each is used as `co_await NextFrame{}` and so on.
struct NextFrame {};      // resumes after the next frame's Update
struct EndOfFrame {};     // resumes at the end of this frame, after drawing
struct NextFixedStep {};  // resumes after the next fixed step's physics and trigger notices
struct WaitForSeconds {   // game time; never ends while the time scale is 0; 0 or less ends at once
    double seconds;
};
struct WaitForSecondsRealtime {  // real time, runs on while paused; 0 or less ends at once
    double seconds;
};
struct WaitUntil {  // checked at once, then once a frame after Update
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

namespace detail {

enum class WaitKind { None, Frame, EndOfFrame, Fixed, GameTime, RealTime, Until, While, Child, Other };

struct RoutineState {
    std::coroutine_handle<> frame;
    Ref<Component> owner;
    std::weak_ptr<RoutineState> parent;   // the routine that awaits this one inline
    std::shared_ptr<RoutineState> child;  // the routine this one awaits inline
    std::vector<std::pair<std::weak_ptr<RoutineState>, uint64_t>> waiters;  // awaiting by handle
    WaitKind wait = WaitKind::None;
    uint64_t waitId = 0;  // grows with each wait; queue entries of older waits are stale
    int waitFrame = 0;
    std::function<bool()> predicate;
    bool started = false;
    bool running = false;
    bool done = false;
    bool stopped = false;
    bool parentWaiting = false;  // the parent is suspended on this one (not starting it)
    bool destroyWhenSuspended = false;

    bool Finished() const { return done || stopped; }
};

struct Awaiter;  // defined with the scheduler

}  // namespace detail

class RoutineHandle;

// The return type of a routine: `Routine Blink() { ...; co_await WaitForSeconds{1}; ... }`.
// A routine runs once started on a component (Component::StartCoroutine) or when awaited inside another
// routine, where it runs to its end as a part of the awaiting one. A routine never started is dropped
// unrun.
class Routine {
  public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() {
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        detail::Awaiter await_transform(NextFrame);
        detail::Awaiter await_transform(EndOfFrame);
        detail::Awaiter await_transform(NextFixedStep);
        detail::Awaiter await_transform(WaitForSeconds wait);
        detail::Awaiter await_transform(WaitForSecondsRealtime wait);
        detail::Awaiter await_transform(WaitUntil wait);
        detail::Awaiter await_transform(WaitWhile wait);
        detail::Awaiter await_transform(Routine&& child);
        detail::Awaiter await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& other) noexcept : state_(std::move(other.state_)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

  private:
    friend class Component;
    friend struct promise_type;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> Release() { return std::move(state_); }

    std::shared_ptr<detail::RoutineState> state_;
};

// A started routine. Empty when the start was refused.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop() const;

  private:
    friend class Component;
    friend struct Routine::promise_type;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

// The one awaiter type: it records what the routine waits for and hands it to the scheduler.
struct Awaiter {
    Awaiter(std::shared_ptr<RoutineState> state, WaitKind waitKind, double waitSeconds = 0)
        : self(std::move(state)), kind(waitKind), seconds(waitSeconds) {}

    std::shared_ptr<RoutineState> self;
    WaitKind kind = WaitKind::Other;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> other;  // Child: the inline routine; Other: the awaited handle's routine
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

}  // namespace detail
}  // namespace lf
