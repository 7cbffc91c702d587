#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace lf {

// What a tween maker returns: settings in a chain, control, and questions. A default handle (or one
// whose tween is gone) ignores everything and answers "not active". Settings take effect when given
// before the tween first runs (the frame after it was made).
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(AnimationCurve curve) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: for ever
    // true: real time, runs on while the game is paused; false (the default): game time.
    TweenHandle SetUpdate(bool unscaledTime) const;
    TweenHandle SetRelative(bool relative = true) const;
    TweenHandle SetSpeed(float speed) const;
    TweenHandle SetAutoKill(bool autoKill) const;
    TweenHandle SetTarget(Object* target) const;
    TweenHandle SetId(std::string id) const;
    TweenHandle SetSnapping(bool snapping) const;
    TweenHandle From() const;  // go from the given value to the current one
    TweenHandle OnStart(std::function<void()> fn) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;
    TweenHandle OnStepComplete(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnKill(std::function<void()> fn) const;

    void Pause() const;
    void Play() const;
    void TogglePause() const;
    void Restart() const;
    void Goto(float position) const;
    // Jumps to the end (callbacks run) and, unless auto-kill is off, ends.
    void Complete() const;
    // Ends it; with `complete`, after jumping to the end.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    float Elapsed() const;
    float Duration() const;
    int CompletedLoops() const;
    // For a routine: `co_await handle.WaitForCompletion();` resumes once it completed or was killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    const std::shared_ptr<Tween>& Get() const { return tween_; }
    explicit operator bool() const { return IsActive(); }

  protected:
    std::shared_ptr<Tween> tween_;
};

// A handle to a sequence, with the timeline operations.
class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Tween> sequence) : TweenHandle(std::move(sequence)) {}

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float at, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> fn) const;
    SequenceHandle InsertCallback(float at, std::function<void()> fn) const;
};

}  // namespace lf
