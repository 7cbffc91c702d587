/*
 * Samples the world positions of enabled trails once per late update and draws the kept points as
 * one polyline. OnEnable puts a trail in a shared list and registers it for drawing; the hook
 * added by that list's accessor runs SampleAll, which ages and extends the points. Submit only
 * reads them, so drawing twice between updates gives the same line.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayer.h"

namespace lf {
namespace {

constexpr double kEpsilon = 1e-6;  // frame times summed in floats still reach a point's end

// Trails leave this list in OnDisable, so it never holds a destroyed one.
std::vector<TrailRenderer*>& Trails() {
    // Being a function-local static, the hook is added once, on the first use of the list.
    [[maybe_unused]] static const int hook = Engine::AddHook(
        FramePhase::LateUpdate, [] { TrailRenderer::SampleAll(); }, 10);
    return EnabledList<TrailRenderer>();
}

}  // namespace

// The points are left out, so a copy starts with no line behind it.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Component(other),
      Drawable(other),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[index].position : Vector3{};
}

void TrailRenderer::Sample() {
    double now = Time::TimeAsDouble();
    // With a time of 5, a point born at 2.0 goes once the clock reaches 7.0. Expiry comes before
    // adding, so a trail emptied here takes a new point at once, however little it moved.
    std::erase_if(points_, [&](const Point& p) { return now - p.born + kEpsilon >= time_; });
    if (!emitting_) return;
    Vector3 head = GetTransform().Position();
    if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance_)
        points_.push_back({head, now});
}

void TrailRenderer::SampleAll() {
    std::vector<TrailRenderer*> copy = Trails();
    for (TrailRenderer* t : copy)
        t->Sample();
}

void TrailRenderer::Submit(DrawList& list, const View& view) {
    if (points_.empty()) return;
    // From the head (the object, while emitting) back to the oldest point.
    std::vector<Vector3> line;
    line.reserve(points_.size() + 1);
    if (emitting_) line.push_back(GetTransform().Position());
    // Right after a sample the newest point can equal the head; skipping it avoids a segment of no
    // length.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (line.empty() || Vector3::Distance(line.back(), it->position) > 0) line.push_back(it->position);
    LineRenderer::SubmitPolyline(list, view, line, startWidth_, endWidth_, startColor_, endColor_,
                                 SortingLayer::ValueOf(sortingLayer_), sortingOrder_);
}

void TrailRenderer::OnEnable() {
    auto& list = Trails();
    // Guards against a second entry, which would sample the trail twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    RenderSystem::Register(this);
}

void TrailRenderer::OnDisable() {
    std::erase(Trails(), this);
    RenderSystem::Unregister(this);
    points_.clear();
}

}  // namespace lf
