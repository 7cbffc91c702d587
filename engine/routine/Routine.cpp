/*
 * Runs coroutines as routines that a component starts and a scheduler resumes. A co_await either
 * goes on at once or files the routine in a wait list or a heap, and the Run functions take it
 * from there when its time or condition has come. Each new wait gives the routine a new waitId,
 * and the entries hold the state weakly beside that id, so an entry whose routine has ended or
 * moved on is passed over when met. Frames and states both live in blocks of the scheduler's pool.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

namespace lf {

using detail::kShortestWait;

// ---- the routine type ----

void Routine::promise_type::unhandled_exception() {
    // The throw only recovers the exception's type for the message. The exception goes no further:
    // the coroutine then reaches its final suspend point, so a parent awaiting this routine goes
    // on as after a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogException("Routine ended by an exception");
    }
}

using detail::Awaiter;
using detail::WaitKind;

Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    Awaiter a{*state, WaitKind::Until};
    // The condition is tried once before anything is filed, so one already true costs no frame,
    // and an empty one counts as met. It must be tried before the move below empties it. A throw
    // here lands in the awaiting routine's own body.
    a.ready = !wait.predicate || wait.predicate();
    a.predicate = std::move(wait.predicate);
    return a;
}

Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    Awaiter a{*state, WaitKind::While};
    a.ready = !wait.predicate || !wait.predicate();
    a.predicate = std::move(wait.predicate);
    return a;
}

Awaiter Routine::promise_type::await_transform(Routine&& child) {
    Awaiter a{*state, WaitKind::Child};
    a.other = child.Release();
    // A child that has already started is not awaited, since Suspend would resume it in the middle
    // of its own wait.
    a.ready = !a.other || !a.other->frame || a.other->started;
    return a;
}

Awaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    Awaiter a{*state, WaitKind::Other};
    a.other = handle.state_.lock();
    // A routine waiting for its own handle goes on at once; it could never be resumed by its own
    // end.
    a.ready = !a.other || a.other->Finished() || a.other.get() == state.get();
    return a;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old state moves into a local, whose destructor destroys a frame that never started,
        // after state_ already holds the new one.
        Routine dropped(std::move(*this));
        state_ = std::move(other.state_);
    }
    return *this;
}

Routine::~Routine() {
    // Only a frame that never started is destroyed here. Once started, it is the scheduler's to
    // destroy, even when nobody holds the Routine any more.
    if (state_ && state_->frame && !state_->started) {
        state_->frame.destroy();
        state_->frame = {};
    }
}

bool RoutineHandle::IsRunning() const {
    const detail::RoutineState* s = state_.Get();
    return s && !s->Finished();
}

void RoutineHandle::Stop() const {
    if (detail::StatePtr s = state_.lock()) detail::Scheduler::Get().Stop(*s);
}

// ---- the state's holds ----

detail::StatePtr detail::StatePtr::Make() {
    // The size must be the one FreeState passes, since the pool finds a block's free list from it.
    void* block = Scheduler::Get().blocks.Allocate(sizeof(RoutineState));
    return StatePtr(new (block) RoutineState());
}

void detail::RoutineState::LetGo() {
    ++weakHolds;  // keeps the memory while what the state holds lets go (a child's link back to it)
    predicate = nullptr;
    // Swapping with an empty vector gives the memory back as well; clear() would keep the capacity
    // for as long as weak holds keep the state.
    std::vector<std::pair<WeakStatePtr, uint64_t>>().swap(waiters);
    child.reset();
    parent = WeakStatePtr();
    owner = nullptr;
    if (--weakHolds == 0) FreeState(this);
}

void detail::FreeState(RoutineState* state) {
    state->~RoutineState();
    Scheduler::Get().blocks.Free(state, sizeof(RoutineState));
}

void* Routine::promise_type::operator new(std::size_t size) {
    return detail::Scheduler::Get().blocks.Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::Scheduler::Get().blocks.Free(frame, size);
}

// True leaves the routine suspended; false lets it go on at once, as when an awaited child has
// already finished.
bool detail::Awaiter::await_suspend(std::coroutine_handle<>) {
    return Scheduler::Get().Suspend(*this);
}

void detail::QueueAwaiter::await_suspend(std::coroutine_handle<>) const {
    Scheduler::Get().Queue(*self, kind, seconds);
}

// ---- components ----

RoutineHandle Component::StartCoroutine(Routine routine) {
    detail::StatePtr state = routine.Release();
    if (!state || !state->frame) return {};
    if (destroying_ || !gameObject_ || !gameObject_->ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (gameObject_ ? gameObject_->Name() : std::string()) + "' is inactive!");
        // The scheduler has not seen this routine, so its frame is destroyed here by hand.
        state->frame.destroy();
        state->frame = {};
        return {};
    }
    state->owner = this;
    // Finished routines are dropped only when another starts, which keeps the list from growing
    // with every routine ever started.
    std::erase_if(routines_, [](const auto& s) { return s->Finished(); });
    routines_.push_back(state);
    // The body runs right here up to its first suspension, so the owner and the list entry must be
    // in place first: the body may stop this component's routines. The handle returned may already
    // be of a finished routine.
    detail::Scheduler::Get().Start(*state);
    return RoutineHandle(detail::WeakStatePtr(state));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    detail::StatePtr state = handle.state_.lock();
    if (!state) return;
    // An awaited child takes its parent's owner, so its handle is accepted here too.
    if (state->owner.Get() != this) {
        Debug::LogWarning("StopCoroutine: the routine belongs to another component");
        return;
    }
    detail::Scheduler::Get().Stop(*state);
}

void Component::StopAllCoroutines() {
    if (routines_.empty()) return;
    // The list is moved out first because stopping destroys frames, and the destructors of their
    // locals may start or stop routines on this component. The local list also holds each state
    // until the loop is through.
    auto routines = std::move(routines_);
    routines_.clear();
    for (const detail::StatePtr& s : routines)
        detail::Scheduler::Get().Stop(*s);
}

// ---- the scheduler ----

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleBlocks = false;  // the address sanitizer then sees each block freed
#else
constexpr bool kRecycleBlocks = true;
#endif

void* BlockPool::Allocate(std::size_t size) {
    // Sizes round up to whole grains. With a grain of 64, for example, 65 to 128 bytes are all
    // class 2, kept in free_[1].
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (!kRecycleBlocks || cls == 0 || cls > kClasses) return ::operator new(size);
    FreeBlock*& head = free_[cls - 1];
    // A new block gets the full size of its class, not the size asked for, so that it can later
    // serve any size of that class.
    if (!head) return ::operator new(cls* kGrain);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (!kRecycleBlocks || cls == 0 || cls > kClasses) {
        ::operator delete(block);
        return;
    }
    // The link is written into the freed block itself, so the lists need no memory of their own.
    free_[cls - 1] = new (block) FreeBlock{free_[cls - 1]};
}

// Gives back only the blocks lying free; those still in use are not on these lists.
void BlockPool::Clear() {
    for (FreeBlock*& head : free_) {
        while (head) {
            FreeBlock* block = head;
            head = block->next;
            ::operator delete(block);
        }
    }
}

void Scheduler::Start(RoutineState& state) {
    Resume(state);
}

// Runs the routine up to its next suspension or its end. While `running` is set, DestroyFrame only
// leaves a mark, because a frame may not be destroyed while its code is executing; the mark is
// honoured here once resume() has returned.
void Scheduler::Resume(RoutineState& state) {
    if (state.Finished() || !state.frame) return;
    StatePtr keep(&state);  // the routine may let go of its own last owner
    state.started = true;
    state.running = true;
    state.wait = WaitKind::None;
    state.frame.resume();
    state.running = false;
    if (state.destroyWhenSuspended) {
        state.destroyWhenSuspended = false;
        DestroyFrame(state);
        return;
    }
    if (state.frame && state.frame.done()) Finish(state);
}

void Scheduler::DestroyFrame(RoutineState& state) {
    if (!state.frame) return;
    if (state.running) {
        state.destroyWhenSuspended = true;
        return;
    }
    // The handle is cleared before the frame is destroyed, so a local's destructor that comes back
    // here finds no frame to destroy twice.
    auto frame = state.frame;
    state.frame = {};
    frame.destroy();
}

void Scheduler::Finish(RoutineState& state) {
    state.done = true;
    DestroyFrame(state);
    // The parent goes on at once, inside this call. parentWaiting is false while the child is
    // still in its first run under Suspend; the parent then goes on by Suspend's return value
    // instead, and must not be resumed here.
    if (StatePtr parent = state.parent.lock();
        parent && parent->child.get() == &state && state.parentWaiting) {
        state.parentWaiting = false;
        parent->child.reset();
        Resume(*parent);
    }
    if (state.waiters.empty()) return;
    auto waiters = std::move(state.waiters);
    state.waiters.clear();
    for (auto& [weak, waitId] : waiters) {
        RoutineState* w = weak.Get();
        // The id must still be that of this wait: a waiter that has since begun another one is
        // left alone.
        if (w && w->waitId == waitId && w->wait == WaitKind::Other && !w->Finished()) Resume(*w);
    }
}

void Scheduler::Stop(RoutineState& state) {
    if (state.Finished()) return;
    // Set before anything else, so a stop that comes back to this routine while its child or frame
    // is going returns at once. Children are stopped first, down the whole chain.
    state.stopped = true;
    if (StatePtr child = state.child) Stop(*child);
    // Whoever waits for this routine by its handle sees it end; they go on in the next frame.
    for (auto& [weak, waitId] : state.waiters)
        frameWaits_.push_back({std::move(weak), waitId, Time::FrameCount()});
    state.waiters.clear();
    DestroyFrame(state);
}

void Scheduler::Queue(RoutineState& s, WaitKind kind, double seconds) {
    if (s.stopped) return;  // stays suspended; its frame goes once it has returned
    // The new id makes stale any entry left from an earlier wait: one filed with id 5 no longer
    // matches once the routine waits with id 6.
    s.waitId++;
    s.wait = kind;
    switch (kind) {
        case WaitKind::Frame:
            frameWaits_.push_back({WeakStatePtr(&s), s.waitId, Time::FrameCount()});
            return;
        case WaitKind::EndOfFrame:
            endWaits_.push_back({WeakStatePtr(&s), s.waitId, Time::FrameCount()});
            return;
        case WaitKind::Fixed:
            fixedWaits_.push_back({WeakStatePtr(&s), s.waitId, Time::FrameCount()});
            return;
        case WaitKind::GameTime:
            PushTimed(gameTime_, Time::FrameTimeAsDouble() + seconds, s);
            return;
        case WaitKind::RealTime:
            PushTimed(realTime_, Time::UnscaledTimeAsDouble() + seconds, s);
            return;
        default:
            return;
    }
}

// Kept out of line: the heap's sift would otherwise make every frame wait above save and restore registers.
[[gnu::noinline]] void Scheduler::PushTimed(std::vector<Timed>& heap, double due, RoutineState& s) {
    // seq_ differs for every entry, so two waits due at the same moment can still be told apart.
    heap.push_back({due, seq_++, WeakStatePtr(&s), s.waitId});
    std::push_heap(heap.begin(), heap.end(), Later{});
}

bool Scheduler::Suspend(Awaiter& a) {
    RoutineState& s = *a.self;
    if (s.stopped) return true;  // stays suspended; its frame goes once it has returned
    s.waitId++;
    s.wait = a.kind;
    switch (a.kind) {
        case WaitKind::Until:
        case WaitKind::While:
            s.predicate = std::move(a.predicate);
            predicateWaits_.push_back({WeakStatePtr(&s), s.waitId, Time::FrameCount()});
            return true;
        case WaitKind::Child: {
            StatePtr child = a.other;
            child->owner = s.owner;
            child->parent = WeakStatePtr(&s);
            // The parent holds the child and stops it with itself, so the component's list keeps only
            // the routines started on it (a tower awaiting a child each shot would fill it otherwise).
            s.child = child;
            // The child runs at once, within the parent's await, with the parent still marked
            // running. If it stops the parent, the parent's frame is only marked, and returning
            // true lets the parent's own Resume destroy it. If it finishes straight away, false
            // sends the parent on without a wait.
            Resume(*child);
            if (s.stopped) return true;
            if (child->Finished()) {
                s.child.reset();
                s.wait = WaitKind::None;
                return false;
            }
            child->parentWaiting = true;
            return true;
        }
        case WaitKind::Other:
            // Nothing is filed with the scheduler: the other routine's Finish resumes this one, or
            // its Stop moves the entry to the frame waits.
            a.other->waiters.emplace_back(WeakStatePtr(&s), s.waitId);
            return true;
        default:  // the queue waits come through Queue
            break;
    }
    return false;
}

RoutineState* Scheduler::Current(const WeakStatePtr& state, uint64_t waitId) {
    RoutineState* s = state.Get();
    if (!s || s->Finished() || s->waitId != waitId) return nullptr;
    return s;
}

void Scheduler::RunTimed(std::vector<Timed>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + kShortestWait) {
        // The entry leaves the heap before its routine runs, since the routine may push a new wait
        // onto the same heap.
        std::pop_heap(heap.begin(), heap.end(), Later{});
        Timed t = std::move(heap.back());
        heap.pop_back();
        if (RoutineState* s = Current(t.state, t.waitId)) Resume(*s);
    }
    // Stopped routines leave stale entries behind; drop them when they outnumber the live ones.
    if (heap.size() > 256) {
        size_t live = 0;
        for (const Timed& t : heap)
            live += Current(t.state, t.waitId) != nullptr;
        // Of 300 entries, 149 live ones lead to a clean-out (298 < 300) and 150 do not. Erasing
        // breaks the heap's order, so it is built again.
        if (live * 2 < heap.size()) {
            std::erase_if(heap, [](const Timed& t) { return !Current(t.state, t.waitId); });
            std::make_heap(heap.begin(), heap.end(), Later{});
        }
    }
}

// Empties `waits` into the returned list and leaves it the spare buffer, so waits filed while the
// list is run go elsewhere and can't disturb the loop. Give then keeps the larger buffer for the
// next Take.
std::vector<Scheduler::Entry> Scheduler::Take(std::vector<Entry>& waits) {
    std::vector<Entry> list = std::move(spare_);
    spare_ = {};
    list.clear();
    list.swap(waits);
    return list;
}

void Scheduler::Give(std::vector<Entry>& list) {
    list.clear();
    if (list.capacity() > spare_.capacity()) spare_.swap(list);
}

void Scheduler::RunFrame() {
    const int frame = Time::FrameCount();
    {
        // The waits begun in this frame stay, in their order, before those the run adds.
        std::vector<Entry> list = Take(frameWaits_);
        size_t later = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Entry& e = list[i];
            RoutineState* s = Current(e.state, e.waitId);
            if (!s) continue;
            // A wait filed in frame 10 stays while the count is 10 and is resumed when it is 11.
            // Kept entries are packed to the front; `later` never passes i, so no unread entry is
            // overwritten.
            if (e.frame >= frame)
                list[later++] = std::move(e);
            else
                Resume(*s);
        }
        if (later > 0)
            frameWaits_.insert(frameWaits_.begin(), list.begin(), list.begin() + static_cast<long>(later));
        Give(list);
    }
    RunTimed(gameTime_, Time::FrameTimeAsDouble());
    RunTimed(realTime_, Time::UnscaledTimeAsDouble());
    {
        std::vector<Entry> list = Take(predicateWaits_);
        size_t keep = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Entry& e = list[i];
            StatePtr s(Current(e.state, e.waitId));  // held: the predicate may let go of its owner
            if (!s) continue;
            if (e.frame >= frame) {
                list[keep++] = std::move(e);
                continue;
            }
            bool go = false;
            try {
                bool value = s->predicate && s->predicate();
                // Until goes on when the value is true, While when it is false. If the predicate
                // stopped its own routine, Resume does nothing, or the kept entry is dropped at
                // the next run.
                go = !s->predicate || (s->wait == WaitKind::Until ? value : !value);
            } catch (const std::exception& ex) {
                Debug::LogException(std::string("Routine ended by an exception in its wait: ") + ex.what());
                // The routine is suspended here, so its frame goes at once; its body never sees
                // the exception.
                Stop(*s);
                continue;
            }
            if (go) {
                s->predicate = nullptr;  // what it holds goes with the wait
                Resume(*s);
            } else
                list[keep++] = std::move(e);
        }
        if (keep > 0)
            predicateWaits_.insert(predicateWaits_.begin(), list.begin(),
                                   list.begin() + static_cast<long>(keep));
        Give(list);
    }
}

// There is no frame check here: whatever was waiting is resumed, and a routine that waits for a
// fixed step again goes to the emptied list, so it runs once a call.
void Scheduler::RunFixedStep() {
    std::vector<Entry> list = Take(fixedWaits_);
    for (const Entry& e : list)
        if (RoutineState* s = Current(e.state, e.waitId)) Resume(*s);
    Give(list);
}

void Scheduler::RunEndOfFrame() {
    std::vector<Entry> list = Take(endWaits_);
    for (const Entry& e : list)
        if (RoutineState* s = Current(e.state, e.waitId)) Resume(*s);
    Give(list);
}

void Scheduler::Reset() {
    frameWaits_.clear();
    fixedWaits_.clear();
    endWaits_.clear();
    predicateWaits_.clear();
    spare_.clear();
    gameTime_.clear();
    realTime_.clear();
    seq_ = 0;
    // Comes last, because dropping the weak holds in the lists above can put more blocks on the
    // free lists.
    blocks.Clear();
}

// Stale entries are not counted, nor are routines waiting for a child or a handle, which stand in
// none of these lists.
size_t Scheduler::WaitingCount() const {
    auto live = [](const auto& list) {
        size_t n = 0;
        for (const auto& e : list)
            n += Current(e.state, e.waitId) != nullptr;
        return n;
    };
    return live(frameWaits_) + live(fixedWaits_) + live(endWaits_) + live(predicateWaits_) + live(gameTime_) +
           live(realTime_);
}

}  // namespace detail
}  // namespace lf
