#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

// A line left behind by a moving object. In FramePhase::LateUpdate (after everything has moved) each
// trail drops the points older than `Time` seconds of game time and, while emitting, adds its object's
// world position when it lies at least `MinVertexDistance` from the last point. A point made at game time
// t is gone in the first late update at or past t + Time, so at time scale 0 nothing expires. It draws
// from the object's position (the start: start width and colour) back to the oldest point (the end).
// Clear drops every point; disabling the trail clears it too, so a pooled object starts afresh.
class TrailRenderer : public Component, public Drawable {
  public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Clear() { points_.clear(); }
    // The kept points, oldest first.
    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    // One late update: expire old points, add the current position (the engine calls it).
    void Sample();
    static void SampleAll();

    void Submit(DrawList& list, const View& view) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Point {
        Vector3 position;
        double born = 0;
    };
    std::vector<Point> points_;
    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = {1, 1, 1, 0};
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace lf
