#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace lf {

class Sequence;

// A running animation of some value over time: the state behind a TweenHandle. Tweens are kept by the
// tween system and driven in FramePhase::Update on game time (or real time with SetUpdate(true)); one
// inside a Sequence is driven by it. A tween starts counting in the frame after it is made, reads its
// start value when it first runs (after its delay) and stops quietly, without callbacks, once its target
// is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings (through TweenHandle).
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    bool from = false;
    float speed = 1;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    void SetTarget(Object* target);
    Object* Target() const { return target_.Get(); }
    int TargetId() const { return targetId_; }
    bool HasTarget() const { return hasTarget_; }

    // State.
    bool Killed() const { return killed_; }
    bool Completed() const { return completed_; }
    bool Started() const { return started_; }
    bool playing = true;
    float Position() const { return position_; }  // time into its loops, delay not counted
    int CompletedLoops() const { return completedLoops_; }
    float FullDuration() const;  // loops x duration; infinite for endless loops
    bool InSequence() const { return parent_ != nullptr; }

    // Driving.
    void Advance(float dt);
    void Goto(float position);
    void Complete();
    void Kill(bool complete = false);
    void Restart();
    // Ends it without any callback (its target is gone).
    void KillQuietly();

    int createdFrame = 0;

  protected:
    Tween() = default;
    float EasedFraction(float t) const;
    // Reads start values; called once, when the tween first runs.
    virtual void Startup() {}
    // Sets the animated value for `local` seconds into loop `loopIndex`.
    virtual void Apply(float local, int loopIndex) = 0;
    virtual void OnRewind() {}
    virtual void OnKilled() {}
    // Returns to the state before its first run (for a restart inside a looping sequence).
    void ResetProgress();

  private:
    friend class Sequence;

    Ref<Object> target_;
    int targetId_ = 0;
    bool hasTarget_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool started_ = false;
    float delayLeft_ = -1;  // < 0: not yet set from `delay`
    float position_ = 0;
    int completedLoops_ = 0;
    Sequence* parent_ = nullptr;
};

}  // namespace lf
