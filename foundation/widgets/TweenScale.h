#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// A breathing pop: while enabled, the object grows from 0 to 1 in 0.5 s, rests a random 1 to 3 s
// (counted from the start of the growth), shrinks to 0 in 0.5 s, rests again, and so on. Real time.
class TweenScale : public lf::Component {
  public:
    TweenScale() = default;
    TweenScale(const TweenScale& other) : Component(other) {}

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    lf::Routine Loop();
    lf::RoutineHandle routine_;
};
