#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace lf::detail {

// Keeps the routines that wait and resumes them in the frame's routine phases. Coroutine frames are
// destroyed only when they are not executing, so a routine may stop itself or its owner.
class Scheduler {
  public:
    static Scheduler& Get();

    void Start(const std::shared_ptr<RoutineState>& state);
    void Stop(const std::shared_ptr<RoutineState>& state);
    // Called by an awaiter: returns false when the routine goes on at once.
    bool Suspend(Awaiter& awaiter);

    void RunFrame();
    void RunFixedStep();
    void RunEndOfFrame();
    void Reset();

    size_t WaitingCount() const;

  private:
    struct Entry {
        std::weak_ptr<RoutineState> state;
        uint64_t waitId;
        int frame;
    };
    struct Timed {
        double due;
        uint64_t seq;
        std::weak_ptr<RoutineState> state;
        uint64_t waitId;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void DestroyFrame(RoutineState& state);
    static std::shared_ptr<RoutineState> Current(const Entry& e);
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

}  // namespace lf::detail
