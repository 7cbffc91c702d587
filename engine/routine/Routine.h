#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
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

struct RoutineState;

// A hold on a routine's state that keeps it alive: the routine value, the component that runs it, the
// parent awaiting it inline, the scheduler while it resumes it. Like a shared_ptr, but counted by plain
// integers in the state itself: routines live on the game's one thread, so a routine waiting frame by
// frame costs no locked instruction and no separate count block.
class StatePtr {
  public:
    StatePtr() = default;
    explicit StatePtr(RoutineState* state) noexcept;  // a new hold on a state that is alive
    StatePtr(const StatePtr& other) noexcept : StatePtr(other.state_) {}
    StatePtr(StatePtr&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    StatePtr& operator=(StatePtr other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~StatePtr();

    static StatePtr Make();  // a new state, held by this pointer alone

    RoutineState* get() const { return state_; }
    RoutineState* operator->() const { return state_; }
    RoutineState& operator*() const { return *state_; }
    explicit operator bool() const { return state_ != nullptr; }
    void reset() { *this = StatePtr(); }

  private:
    RoutineState* state_ = nullptr;
};

// A hold that keeps only the state's memory, not the routine: handles, wait-list entries, the waiters of a
// routine and a child's link to its parent. The state reads as gone once its last StatePtr has let go.
class WeakStatePtr {
  public:
    WeakStatePtr() = default;
    explicit WeakStatePtr(RoutineState* state) noexcept;
    WeakStatePtr(const StatePtr& state) noexcept : WeakStatePtr(state.get()) {}  // NOLINT: like weak_ptr
    WeakStatePtr(const WeakStatePtr& other) noexcept : WeakStatePtr(other.state_) {}
    WeakStatePtr(WeakStatePtr&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    WeakStatePtr& operator=(WeakStatePtr other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~WeakStatePtr();

    // The state while something still holds it, else null. Get takes no hold: for a look or a call that
    // holds it by itself; lock takes one.
    RoutineState* Get() const;
    StatePtr lock() const {
        RoutineState* state = Get();
        return state ? StatePtr(state) : StatePtr();
    }

  private:
    RoutineState* state_ = nullptr;
};

struct RoutineState {
    std::coroutine_handle<> frame;
    Ref<Component> owner;
    WeakStatePtr parent;                                     // the routine that awaits this one inline
    StatePtr child;                                          // the routine this one awaits inline
    std::vector<std::pair<WeakStatePtr, uint64_t>> waiters;  // awaiting by handle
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
    uint32_t holds = 0;      // StatePtrs
    uint32_t weakHolds = 0;  // WeakStatePtrs

    bool Finished() const { return done || stopped; }
    // The last StatePtr has gone: lets go of everything the state holds, as a shared_ptr destroys its
    // object; the memory goes with the last weak hold.
    void LetGo();
};

void FreeState(RoutineState* state);

inline StatePtr::StatePtr(RoutineState* state) noexcept : state_(state) {
    if (state_) ++state_->holds;
}

inline StatePtr::~StatePtr() {
    if (state_ && --state_->holds == 0) state_->LetGo();
}

inline WeakStatePtr::WeakStatePtr(RoutineState* state) noexcept : state_(state) {
    if (state_) ++state_->weakHolds;
}

inline WeakStatePtr::~WeakStatePtr() {
    if (state_ && --state_->weakHolds == 0 && state_->holds == 0) FreeState(state_);
}

inline RoutineState* WeakStatePtr::Get() const {
    return state_ && state_->holds > 0 ? state_ : nullptr;
}

struct Awaiter;  // defined with the scheduler

// Waits shorter than this end at once, like waits of zero.
inline constexpr double kShortestWait = 1e-6;

// The awaiter of the waits that only put the routine in a queue: the next frame, the end of the frame, the
// next fixed step, game or real seconds. It holds no function and no hold, as most waits of a battle are
// of these kinds, frame after frame.
struct QueueAwaiter {
    RoutineState* self;  // the awaiting routine, alive while its frame is
    WaitKind kind;
    double seconds = 0;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

}  // namespace detail

class RoutineHandle;

// The return type of a routine: `Routine Blink() { ...; co_await WaitForSeconds{1}; ... }`.
// A routine runs once started on a component (Component::StartCoroutine) or when awaited inside another
// routine, where it runs to its end as a part of the awaiting one. A routine never started is dropped
// unrun.
class Routine {
  public:
    struct promise_type {
        detail::StatePtr state = detail::StatePtr::Make();

        Routine get_return_object() {
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        // Frames come from the scheduler's recycled blocks.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        detail::QueueAwaiter await_transform(NextFrame);
        detail::QueueAwaiter await_transform(EndOfFrame);
        detail::QueueAwaiter await_transform(NextFixedStep);
        detail::QueueAwaiter await_transform(WaitForSeconds wait);
        detail::QueueAwaiter await_transform(WaitForSecondsRealtime wait);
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
    explicit Routine(detail::StatePtr state) : state_(std::move(state)) {}
    detail::StatePtr Release() { return std::move(state_); }

    detail::StatePtr state_;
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
    explicit RoutineHandle(detail::WeakStatePtr state) : state_(std::move(state)) {}
    detail::WeakStatePtr state_;
};

namespace detail {

// The one awaiter type: it records what the routine waits for and hands it to the scheduler.
struct Awaiter {
    Awaiter(RoutineState& state, WaitKind waitKind, double waitSeconds = 0)
        : self(&state), kind(waitKind), seconds(waitSeconds) {}

    RoutineState* self;  // the awaiting routine, alive while its frame is
    WaitKind kind = WaitKind::Other;
    double seconds = 0;
    std::function<bool()> predicate;
    StatePtr other;  // Child: the inline routine; Other: the awaited handle's routine
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::QueueAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {state.get(), detail::WaitKind::Frame};
}
inline detail::QueueAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {state.get(), detail::WaitKind::EndOfFrame};
}
inline detail::QueueAwaiter Routine::promise_type::await_transform(NextFixedStep) {
    return {state.get(), detail::WaitKind::Fixed};
}
inline detail::QueueAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {state.get(), detail::WaitKind::GameTime, wait.seconds, wait.seconds < detail::kShortestWait};
}
inline detail::QueueAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return {state.get(), detail::WaitKind::RealTime, wait.seconds, wait.seconds < detail::kShortestWait};
}

}  // namespace lf
