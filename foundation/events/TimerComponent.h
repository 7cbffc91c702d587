#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"

// Countdowns in whole seconds of real time (pauses and the battle's speed do not touch them). A countdown
// of n seconds calls back n + 1 times, with n, n - 1, ..., 0 seconds left, the first at once; a fractional
// length ends with its fraction (3.5: 3.5, 2.5, 1.5, 0.5).
class TimerComponent : public lf::Component {
  public:
    using TimeAction = std::function<void(lf::TimeSpan remaining)>;

    // The scene's component, created with an object "TimerComponent" on first use when the scene has
    // none; it ends with its scene (and its countdowns with it).
    static TimerComponent* Instance();

    // The last id handed out; 0 at start.
    int corID = 0;
    // Running countdowns by id. An entry leaves when its countdown runs out; a stopped one stays.
    std::map<int, lf::RoutineHandle> corDict;
    lf::TimeSpan oneSecond{0, 0, 1};

    // Starts a countdown and returns its id: ids count up from 1.
    int CreateCountDownTimer(lf::TimeSpan timeSpan, TimeAction timeAction);
    // Stops the countdown of the id (its entry stays) and answers true; an id not in the table is logged
    // and answers false.
    bool StopCountDown(int id);
    // Stops every countdown and counts ids from 1 again; a new countdown under a stopped entry's id
    // takes that entry over.
    void StopAllCountDown();

    TimerComponent() = default;
    TimerComponent(const TimerComponent& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<TimerComponent> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<TimerComponent>& instance = State().instance;
    lf::Routine CountDown(lf::TimeSpan timeSpan, TimeAction timeAction, int id);
};
