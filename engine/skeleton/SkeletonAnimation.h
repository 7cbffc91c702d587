#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonCore.h"

namespace lf {

// The board form of a skeleton: animates on game time in Update and draws in the world pass as a labelled
// figure ("<skeleton>:<animation>") of `FigureSize` world units standing on its object's position,
// mirrored with FlipX. It follows its transform, so moving it under another parent keeps its state.
class SkeletonAnimation : public Component, public Drawable {
  public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    SkeletonCore& Core() { return core_; }
    const SkeletonCore& Core() const { return core_; }
    AnimationState* State() { return core_.State(); }
    // Sets the data asset; takes effect with Initialize.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { core_.data = std::move(data); }
    const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return core_.data; }
    // Builds a fresh state from the data: tracks and listeners are dropped.
    void Initialize(bool overwrite = true);
    bool SetSkin(std::string_view skin) { return core_.SetSkin(skin); }
    void SetFlipX(bool flip) { core_.SetFlipX(flip); }
    bool FlipX() const { return core_.FlipX(); }
    float TimeScale() const { return core_.timeScale; }
    void SetTimeScale(float scale) { core_.timeScale = scale; }
    std::string Label() const { return core_.Label(); }

    Vector2 figureSize{1, 1.5f};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Submit(DrawList& list, const View& view) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    SkeletonCore core_;
};

}  // namespace lf
