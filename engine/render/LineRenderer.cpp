/*
 * Turns a list of points into straight line items, one for each visible segment. Submit brings the
 * points to world space and passes them with the line's style to SubmitPolyline, which projects
 * them to the screen and needs no LineRenderer, so other callers can use it with their own points.
 * Drawing happens between OnEnable and OnDisable, which register and unregister the object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace lf {

LineRenderer::LineRenderer(const LineRenderer& other)
    : Component(other),
      Drawable(other),
      positions_(other.positions_),
      useWorldSpace_(other.useWorldSpace_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end and keeps the rest.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Debug::LogWarning("LineRenderer on '" + GetGameObject().Name() + "': no point " +
                          std::to_string(index) + " of " + std::to_string(PositionCount()));
        return;
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[index] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    // World-space points are returned as stored, so moving the object does not move the line.
    if (useWorldSpace_) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    const Transform& t = GetTransform();
    for (const Vector3& p : positions_)
        out.push_back(t.TransformPoint(p));
    return out;
}

void LineRenderer::SubmitPolyline(DrawList& list, const View& view, const std::vector<Vector3>& points,
                                  float startWidth, float endWidth, Color startColor, Color endColor,
                                  int layer, int order) {
    // This also keeps the segment count below from being zero, or wrapping round for an empty
    // list.
    if (points.size() < 2) return;
    float ppu = view.PixelsPerUnit();
    float segments = static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The segment's middle as a fraction of the whole line, counted by segments and not by
        // length. Three points give 0.25 and 0.75, so a width going from 0.1 to 0.3 is drawn as
        // 0.15 and then 0.25 units.
        float mid = (static_cast<float>(i) + 0.5f) / segments;
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        item.layer = layer;
        item.order = order;
        item.points = {view.WorldToScreen(points[i].XY()), view.WorldToScreen(points[i + 1].XY())};
        item.width = Mathf::Lerp(startWidth, endWidth, mid) * ppu;
        item.color = Color::Lerp(startColor, endColor, mid);
        if (item.color.a <= 0 || item.width <= 0) continue;
        list.Add(std::move(item));
    }
}

void LineRenderer::Submit(DrawList& list, const View& view) {
    // The layer name is looked up at each submit, so a changed name takes effect in the next list
    // built.
    SubmitPolyline(list, view, WorldPositions(), startWidth_, endWidth_, startColor_, endColor_,
                   SortingLayer::ValueOf(sortingLayer_), sortingOrder_);
}

void LineRenderer::OnEnable() {
    RenderSystem::Register(this);
}
void LineRenderer::OnDisable() {
    RenderSystem::Unregister(this);
}

}  // namespace lf
