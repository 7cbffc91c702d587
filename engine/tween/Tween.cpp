/*
 * Moves one tween along its own time. Advance uses up the delay and turns what is left of a step
 * into a new position; Goto turns a position into a loop index and a time inside that loop, passes
 * both to the subclass's Apply and then runs the callbacks that have come due. Complete goes
 * through Goto too, so values and callbacks keep one order. A callback may kill the tween, so the
 * killed flag is tested again before going on.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"

namespace lf {

void Tween::SetTarget(Object* target) {
    target_ = target;
    targetId_ = target ? target->GetInstanceID() : 0;
    // Stays true after the target is destroyed, which lets Goto tell a lost target from one that
    // was never set.
    hasTarget_ = target != nullptr;
}

float Tween::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(1, loops));
}

float Tween::EasedFraction(float t) const {
    if (curve && !curve->Empty()) {
        float span = curve->EndTime() - curve->StartTime();
        // Scales t to the curve's own time range: with keys from 1 to 3, t = 0.5 reads the curve
        // at 2.
        return curve->Evaluate(curve->StartTime() + t * span);
    }
    return Easing::Evaluate(ease, t);
}

void Tween::Advance(float dt) {
    if (killed_ || !playing) return;
    if (delayLeft_ < 0) delayLeft_ = std::max(0.0f, delay);
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the step beyond the delay still counts: 0.1 s left and a step of 0.25 s move
        // the tween on by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    Goto(position_ + dt);
}

void Tween::Goto(float position) {
    if (killed_) return;
    if (hasTarget_ && !target_) {
        KillQuietly();
        return;
    }
    auto self = shared_from_this();  // callbacks may drop the last other reference
    if (!started_) {
        started_ = true;
        Startup();
        if (killed_) return;
        if (onStart) onStart();
        if (killed_) return;
    }
    const float full = FullDuration();
    const bool endless = loops < 0;
    position_ = std::isnan(position) ? 0 : std::max(0.0f, std::min(position, full));
    int loopIndex = 0, loopsDone = 0;
    if (duration > 0) {
        // With duration 2, loops 3 and position 6, whole is 3 but loopIndex stops at 2, so local
        // is 2: the end of the last loop, not the start of a fourth. The cap of 1e9 keeps the cast
        // within int.
        double whole = std::floor(static_cast<double>(position_) / duration);
        loopsDone = static_cast<int>(std::min(whole, 1e9));
        loopIndex = endless ? loopsDone : std::min(loopsDone, std::max(1, loops) - 1);
        if (!endless) loopsDone = std::min(loopsDone, std::max(1, loops));
    } else {
        loopsDone = endless ? 0 : std::max(1, loops);
        loopIndex = std::max(0, loopsDone - 1);
    }
    float local = duration > 0 ? position_ - static_cast<float>(loopIndex) * duration : 0;
    local = std::max(0.0f, std::min(local, duration));
    Apply(local, loopIndex);
    if (killed_) return;
    if (onUpdate) onUpdate();
    // One large step may finish several loops, and each gets its callback. The count does not drop
    // when Goto moves back, so a loop is not reported twice until ResetProgress.
    while (completedLoops_ < loopsDone && !killed_) {
        ++completedLoops_;
        if (onStepComplete) onStepComplete();
    }
    if (!killed_ && !endless && position_ >= full && !completed_) {
        completed_ = true;
        if (onComplete) onComplete();
        if (autoKill && !parent_) Kill();
    }
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (loops < 0) {
        // An endless tween has no end to jump to, so it finishes the current loop: 2 loops done at
        // 1.5 s each gives 4.5.
        Goto(static_cast<float>(completedLoops_ + 1) * duration);
        if (killed_) return;
        completed_ = true;
        if (onComplete) onComplete();
        if (autoKill && !parent_) Kill();
        return;
    }
    delayLeft_ = 0;
    Goto(FullDuration());
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    auto self = shared_from_this();
    if (complete) {
        Complete();
        if (killed_) return;
    }
    killed_ = true;
    OnKilled();
    // Moved out before the callbacks are cleared, so it can run last, on a tween that is already
    // killed.
    auto callback = std::move(onKill);
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    if (callback) callback();
}

void Tween::KillQuietly() {
    if (killed_) return;
    killed_ = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    OnKilled();
}

void Tween::ResetProgress() {
    completed_ = false;
    completedLoops_ = 0;
    position_ = 0;
    delayLeft_ = -1;
    OnRewind();
}

void Tween::Restart() {
    if (killed_) return;
    // started_ stays set, so Startup and onStart do not run a second time.
    ResetProgress();
    playing = true;
    if (started_) Apply(0, 0);
}

}  // namespace lf
