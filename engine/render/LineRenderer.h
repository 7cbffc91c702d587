#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

// A polyline in the world pass: its points in world space (or, with UseWorldSpace off, in the object's
// own space), a width in world units and a colour going from the start to the end of the line. Each
// segment is drawn as one DrawItem::Kind::Line with the width and colour at its middle. Fewer than two
// points draw nothing.
class LineRenderer : public Component, public Drawable {
  public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other);

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at (0, 0, 0).
    void SetPositionCount(int count);
    // Out of range: logged, nothing changes (reads give (0, 0, 0)).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    void SetColor(Color c) { startColor_ = endColor_ = c; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    void Submit(DrawList& list, const View& view) override;

    // Draws world points as segments whose width and colour go from the start values at points[0] to the
    // end values at the last point (shared with the trail renderer).
    static void SubmitPolyline(DrawList& list, const View& view, const std::vector<Vector3>& points,
                               float startWidth, float endWidth, Color startColor, Color endColor, int layer,
                               int order);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace lf
