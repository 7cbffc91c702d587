/*
 * Scrolls a content rectangle inside a view, by dragging, by inertia and spring-back, or by a
 * normalized position. Drag events place the content from where the drag began; LateUpdate then
 * either measures the drag's speed or, with no drag, spends that speed and pulls the content back
 * to the edges. Both rely on CalculateOffset, which compares the bounds of content and view in the
 * view's local space. Position changes go through SetContentPosition, and NotifyIfChanged then
 * tells the listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TemplatePath.h"

namespace lf {
namespace {

// Pulling past an edge by `overStretch` moves the content less and less, up to the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // The result keeps the sign and stays below the view's size: in a view of 100, a pull of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive step, so a long frame cannot
    // make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot.
    if ((target - current > 0) == (result > target)) {
        // Also taken when current already equals target and the step does not rise above it; the
        // velocity then ends at zero.
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      IInitializePotentialDragHandler(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      movement_(o.movement_),
      elasticity_(o.elasticity_),
      inertia_(o.inertia_),
      deceleration_(o.deceleration_),
      onValueChanged_(o.onValueChanged_) {
    // The copied references still point into the source's hierarchy, so their paths from the
    // source are kept for Awake to follow from the copy. Drag, velocity and notification state are
    // not taken over.
    contentPath_ = TemplatePath::Between(o.GetTransform(), o.content_.Get());
    viewportPath_ = TemplatePath::Between(o.GetTransform(), o.viewport_.Get());
}

void ScrollRect::Awake() {
    // Without a path the reference stays as copied. A path that leads to something other than a
    // RectTransform leaves null.
    if (contentPath_)
        content_ = dynamic_cast<RectTransform*>(TemplatePath::Resolve(GetTransform(), contentPath_));
    if (viewportPath_)
        viewport_ = dynamic_cast<RectTransform*>(TemplatePath::Resolve(GetTransform(), viewportPath_));
    contentPath_.reset();
    viewportPath_.reset();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    // Without a viewport of its own the scroll rect's rectangle is the view; null if its transform
    // is not a RectTransform.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    Rect r = v ? v->GetRect() : Rect{};
    return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        // Measuring the corners in the view's space takes in the content's scale and rotation; the
        // result is the axis-aligned box around them.
        Vector2 p = v->InverseTransformPoint(w).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it were the view's size, grown about its pivot.
    Bounds view = ViewBounds();
    Vector2 pivot = c->Pivot();
    Vector2 excess = view.Size() - (hi - lo);
    if (excess.x > 0) {
        lo.x -= excess.x * pivot.x;
        hi.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        // With a view 300 high, content 100 high and pivot y 1, the excess of 200 all goes below,
        // so short content hangs from the top.
        lo.y -= excess.y * pivot.y;
        hi.y += excess.y * (1 - pivot.y);
    }
    return {lo, hi};
}

// The correction that brings the content back to the view's edges after a move by `delta`; zero
// where no gap opens. With the view at 0..100 and content at 0..300, a delta of 20 leaves a gap on
// the left and gives -20. ContentBounds is at least as large as the view, so an axis can gape at
// one edge only.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vector2 lo = content.min + delta, hi = content.max + delta;
    if (horizontal_) {
        if (lo.x > view.min.x)
            offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x)
            offset.x = view.max.x - hi.x;
    }
    if (vertical_) {
        if (hi.y < view.max.y)
            offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y)
            offset.y = view.min.y - lo.y;
    }
    return offset;
}

bool ScrollRect::LocalPointer(const PointerEventData& e, Vector2& local) const {
    RectTransform* v = Viewport();
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!v || !canvas) return false;
    local = v->InverseTransformPoint(canvas->ScreenToWorld(e.position)).XY();
    return true;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 cur = c->AnchoredPosition();
    // A locked axis keeps its current value, whatever the caller computed for it.
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops content that is still coasting before a drag has begun.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content_) return;
    if (!LocalPointer(e, pointerStart_)) return;
    // OnDrag works from this pair of starting points, not from the previous event, so errors do
    // not add up and moving the pointer back undoes the stretch.
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!LocalPointer(e, local)) return;
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The bounds are those of the content where it is now, so the delta is taken from the current
    // position, not from the drag's start.
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        Bounds view = ViewBounds();
        // The position is already back at the edge; this lets it out again by the damped amount.
        // An offset of -100 in a view of 100 ends about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentPosition(position);
    NotifyIfChanged();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Otherwise the first drag frame after enabling would read the move since the old position as
    // speed.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    // A view scaled to nothing (a window growing from zero) has no bounds to keep the content in: the
    // content stays where it is until the view has a size again.
    if (RectTransform* v = Viewport()) {
        const Vector3 scale = v->LossyScale();
        if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) {
            velocity_ = {};
            hasPrev_ = false;
            return;
        }
    }
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movement_ == MovementType::Elastic && off != 0) {
                // The spring runs on the anchored position: the target is the current one plus the
                // correction, and elasticity_ is the smooth time.
                p = SmoothDamp(p, p + off, v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // deceleration_ is the share of speed left after one second, at any frame rate:
                // with 0.1, a speed of 1000 falls to 100. Below 1 unit per second it counts as
                // stopped.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The step may have carried the content past an edge, so the correction is worked out
        // again for the new position.
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
        Vector2 now = (c->AnchoredPosition() - prevPosition_) / dt;
        // Blends towards the latest speed, so one uneven frame does not decide the throw: at dt
        // 0.02 it moves a fifth of the way.
        velocity_ = Vector2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    // Stored after the movement above, so the next frame's difference covers just what happened in
    // between.
    prevPosition_ = c->AnchoredPosition();
    hasPrev_ = true;
    NotifyIfChanged();
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds view = ViewBounds(), content = ContentBounds();
    Vector2 result;
    float hx = content.Size().x - view.Size().x, hy = content.Size().y - view.Size().y;
    // 0 when the minimum edges meet, 1 when the maximum edges do: view 0..100 and content -50..250
    // give 50 / 200 = 0.25. With nothing hidden there is nothing to divide by, so the answer is 0
    // or 1.
    result.x = hx > 0 ? (view.min.x - content.min.x) / hx : (view.min.x > content.min.x ? 1.0f : 0.0f);
    result.y = hy > 0 ? (view.min.y - content.min.y) / hy : (view.min.y > content.min.y ? 1.0f : 0.0f);
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // The axes are set in turn, so listeners can be called twice, first with only x moved.
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    float hidden = content.Size().x - view.Size().x;
    float target = view.min.x - value * hidden;  // where content.min.x should be
    Vector2 p = c->AnchoredPosition();
    p.x += target - content.min.x;
    bool keep = horizontal_;
    // Unlocked for this one call, since SetContentPosition would otherwise drop the change on a
    // locked axis. `p.y` is the current value, so the other axis stays put.
    horizontal_ = true;
    SetContentPosition(p);
    horizontal_ = keep;
    NotifyIfChanged();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    float hidden = content.Size().y - view.Size().y;
    // With y up, 0 shows the bottom of the content and 1 the top: a value of 1 puts the content's
    // minimum a full hidden length below the view's.
    float target = view.min.y - value * hidden;
    Vector2 p = c->AnchoredPosition();
    p.y += target - content.min.y;
    bool keep = vertical_;
    vertical_ = true;
    SetContentPosition(p);
    vertical_ = keep;
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 now = c->AnchoredPosition();
    if (now == lastNotified_) return;
    bool first = lastNotified_.x < -1e8f;
    // Stored before the call, so a listener that sets the same position again does not start
    // another round. While the old x is below -1e8, the position is only recorded and nobody is
    // told.
    lastNotified_ = now;
    if (!first) onValueChanged_.Invoke(NormalizedPosition());
}

}  // namespace lf
