#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/routine/Routine.h"

namespace lf::detail {

// Memory for coroutine frames and routine states, recycled: a freed block goes to the list of its size
// and is handed out again before the heap is asked. A battle starts and ends thousands of routines of a
// few sizes, so once its first waves have run they cost no heap call. Emptied at engine reset.
class BlockPool {
  public:
    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size) noexcept;
    void Clear();

  private:
    static constexpr std::size_t kGrain = 64;    // sizes are rounded up to a multiple of this
    static constexpr std::size_t kClasses = 32;  // larger blocks than kGrain * kClasses go to the heap
    // A free block holds the link to the next free block of its size, so keeping it costs no storage.
    struct FreeBlock {
        FreeBlock* next;
    };
    std::array<FreeBlock*, kClasses> free_{};
};

// Keeps the routines that wait and resumes them in the frame's routine phases. Coroutine frames are
// destroyed only when they are not executing, so a routine may stop itself or its owner.
class Scheduler {
  public:
    static Scheduler& Get();

    void Start(RoutineState& state);
    void Stop(RoutineState& state);
    // Called by an awaiter: returns false when the routine goes on at once.
    bool Suspend(Awaiter& awaiter);
    // Puts a routine in the queue of its wait (a frame, the end of the frame, a fixed step, game or real
    // seconds); it always suspends.
    void Queue(RoutineState& state, WaitKind kind, double seconds);

    void RunFrame();
    void RunFixedStep();
    void RunEndOfFrame();
    void Reset();

    size_t WaitingCount() const;

    BlockPool blocks;

  private:
    struct Entry {
        WeakStatePtr state;
        uint64_t waitId;
        int frame;
    };
    struct Timed {
        double due;
        uint64_t seq;
        WeakStatePtr state;
        uint64_t waitId;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void PushTimed(std::vector<Timed>& heap, double due, RoutineState& state);
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void DestroyFrame(RoutineState& state);
    // The state of a wait that still stands (its routine alive, not finished, not waiting anew), or null.
    static RoutineState* Current(const WeakStatePtr& state, uint64_t waitId);
    void RunTimed(std::vector<Timed>& heap, double now);

    // Takes a wait list out for its run and leaves the spare storage (empty, with its capacity) in its
    // place; Give hands the list back as the spare, so the lists stop allocating once they are as long as
    // they get.
    std::vector<Entry> Take(std::vector<Entry>& waits);
    void Give(std::vector<Entry>& list);

    std::vector<Entry> frameWaits_;
    std::vector<Entry> fixedWaits_;
    std::vector<Entry> endWaits_;
    std::vector<Entry> predicateWaits_;
    std::vector<Entry> spare_;
    std::vector<Timed> gameTime_;
    std::vector<Timed> realTime_;
    uint64_t seq_ = 0;
};

inline Scheduler& Scheduler::Get() {
    // Made once and never destroyed: objects torn down at exit may still let go of routine states and
    // frames, whose memory goes back to it.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

}  // namespace lf::detail
