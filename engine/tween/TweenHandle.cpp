/*
 * Gives callers a small value to configure and control a shared tween. Each handle copy points to
 * the same Tween, so a setting made through one is seen by all, and chained calls keep returning
 * copies. Settings and timeline operations are dropped when the tween is absent or killed, while
 * the control calls go to the tween, which makes its own checks. Sequence operations first find
 * out whether the tween really is a Sequence.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Sequence.h"

namespace lf {

// The body is pasted in as statements on t. A comma outside parentheses would split it into two
// macro arguments, so keep commas inside calls. The closing semicolon of the return comes from the
// place of use.
#define LF_TWEEN_SET(body)             \
    if (tween_ && !tween_->Killed()) { \
        Tween& t = *tween_;            \
        body;                          \
    }                                  \
    return *this

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // EasedFraction prefers a curve to the ease, so an earlier curve must go or the new ease would
    // have no effect.
    LF_TWEEN_SET(t.ease = ease; t.curve = nullptr);
}
TweenHandle TweenHandle::SetEase(AnimationCurve curve) const {
    LF_TWEEN_SET(t.curve = std::make_shared<const AnimationCurve>(std::move(curve)));
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
    LF_TWEEN_SET(t.delay = seconds);
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    // Any negative count becomes -1, and 0 becomes 1, so a tween plays at least once.
    LF_TWEEN_SET(t.loops = loops < 0 ? -1 : std::max(1, loops); t.loopType = type);
}
TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
    LF_TWEEN_SET(t.unscaled = unscaledTime);
}
TweenHandle TweenHandle::SetRelative(bool relative) const {
    LF_TWEEN_SET(t.relative = relative);
}
TweenHandle TweenHandle::SetSpeed(float speed) const {
    // A negative or NaN speed becomes 0. Tweens::Update then gets a step of 0 and skips the tween,
    // so it stands still but stays alive.
    LF_TWEEN_SET(t.speed = speed > 0 ? speed : 0);
}
TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    LF_TWEEN_SET(t.autoKill = autoKill);
}
TweenHandle TweenHandle::SetTarget(Object* target) const {
    LF_TWEEN_SET(t.SetTarget(target));
}
TweenHandle TweenHandle::SetId(std::string id) const {
    LF_TWEEN_SET(t.id = std::move(id));
}
TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    LF_TWEEN_SET(t.snapping = snapping);
}
TweenHandle TweenHandle::From() const {
    LF_TWEEN_SET(t.from = true);
}
TweenHandle TweenHandle::OnStart(std::function<void()> fn) const {
    LF_TWEEN_SET(t.onStart = std::move(fn));
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
    LF_TWEEN_SET(t.onUpdate = std::move(fn));
}
TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
    LF_TWEEN_SET(t.onStepComplete = std::move(fn));
}
TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    LF_TWEEN_SET(t.onComplete = std::move(fn));
}
TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
    LF_TWEEN_SET(t.onKill = std::move(fn));
}

#undef LF_TWEEN_SET

void TweenHandle::Pause() const {
    // Only Advance and the update loop look at this flag; Goto and Complete still move a paused
    // tween.
    if (tween_) tween_->playing = false;
}
void TweenHandle::Play() const {
    if (tween_) tween_->playing = true;
}
void TweenHandle::TogglePause() const {
    if (tween_) tween_->playing = !tween_->playing;
}
void TweenHandle::Restart() const {
    if (tween_) tween_->Restart();
}
void TweenHandle::Goto(float position) const {
    if (tween_) tween_->Goto(position);
}
void TweenHandle::Complete() const {
    if (tween_) tween_->Complete();
}
void TweenHandle::Kill(bool complete) const {
    if (tween_) tween_->Kill(complete);
}

bool TweenHandle::IsActive() const {
    // A destroyed target counts as inactive at once, even before the next update has killed the
    // tween.
    return tween_ && !tween_->Killed() && (!tween_->HasTarget() || tween_->Target());
}
bool TweenHandle::IsComplete() const {
    return tween_ && tween_->Completed();
}
bool TweenHandle::IsPlaying() const {
    // With auto-kill off, a completed tween stays active but no longer counts as playing.
    return IsActive() && tween_->playing && !tween_->Completed();
}
float TweenHandle::Elapsed() const {
    return tween_ ? tween_->Position() : 0;
}
float TweenHandle::Duration() const {
    return tween_ ? tween_->FullDuration() : 0;
}
int TweenHandle::CompletedLoops() const {
    return tween_ ? tween_->CompletedLoops() : 0;
}

WaitUntil TweenHandle::WaitForCompletion() const {
    std::shared_ptr<Tween> t = tween_;
    // The condition holds its own shared pointer, so it can be tested after the handle is gone. It
    // is also true for an empty handle and for a lost target, so a routine does not wait for a
    // completion that cannot come.
    return WaitUntil{[t] { return !t || t->Completed() || t->Killed() || (t->HasTarget() && !t->Target()); }};
}

WaitUntil TweenHandle::WaitForKill() const {
    std::shared_ptr<Tween> t = tween_;
    // Completion alone does not end this wait: with auto-kill off, a finished tween keeps it
    // waiting until something kills it.
    return WaitUntil{[t] { return !t || t->Killed() || (t->HasTarget() && !t->Target()); }};
}

namespace {
Sequence* AsSequence(const std::shared_ptr<Tween>& t) {
    // Null for an empty handle, a killed tween or a tween of another kind, in which case the
    // timeline operations do nothing and still return the handle.
    return t && !t->Killed() ? dynamic_cast<Sequence*>(t.get()) : nullptr;
}
}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    if (Sequence* s = AsSequence(tween_)) s->Append(tween.Get());
    return *this;
}
SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (Sequence* s = AsSequence(tween_)) s->Join(tween.Get());
    return *this;
}
SequenceHandle SequenceHandle::Insert(float at, const TweenHandle& tween) const {
    if (Sequence* s = AsSequence(tween_)) s->Insert(at, tween.Get());
    return *this;
}
SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* s = AsSequence(tween_)) s->AppendInterval(seconds);
    return *this;
}
SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (Sequence* s = AsSequence(tween_)) s->PrependInterval(seconds);
    return *this;
}
SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
    if (Sequence* s = AsSequence(tween_)) s->AppendCallback(std::move(fn));
    return *this;
}
SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> fn) const {
    if (Sequence* s = AsSequence(tween_)) s->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace lf
